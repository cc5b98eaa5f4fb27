// An XML document over TinyXML: parse, load, save, print.
#pragma once

#include "ticppElement.h"

#include <memory>
#include <string>

namespace ticpp {

class Document {
public:
  Document();
  // A document whose file name LoadFile() and SaveFile() use.
  explicit Document(const std::string& fileName);
  // One document, one tree: a copy would share it.
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  Document(Document&&) = default;
  Document& operator=(Document&&) = default;

  // Replaces the content with the parsed text. A parse error throws (unless
  // told not to; the document then holds what was read before the error).
  void Parse(const std::string& xml, bool throwIfParseError = true,
             TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);
  void LoadFile(TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);
  void LoadFile(const std::string& fileName, TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);
  void SaveFile() const;
  void SaveFile(const std::string& fileName) const;

  // The top-level elements; the first one is the root.
  Element FirstChildElement(bool throwIfNoChildren = true) const;
  Element FirstChildElement(const std::string& name, bool throwIfNoChildren = true) const;
  // A literal name would otherwise pick the bool overload.
  Element FirstChildElement(const char* name, bool throwIfNoChildren = true) const {
    return FirstChildElement(std::string(name ? name : ""), throwIfNoChildren);
  }
  ElementRange ChildElements() const;
  ElementRange ChildElements(const std::string& name) const;
  // Adds a copy of element at the end of the document and returns its handle.
  Element InsertEndChild(const Element& element);

  // The document printed compactly (declaration included when it has one).
  std::string ToString() const;

  TiXmlDocument* GetTiXmlPointer() const { return document_.get(); }

private:
  std::string Name() const;
  std::shared_ptr<TiXmlDocument> document_;
};

}  // namespace ticpp
