/*
 * Keeps one TinyXML document behind a shared pointer and turns its failures into ticpp exceptions
 * that carry TinyXML's error description, row and column. Every element handle it returns shares
 * that pointer as its owner, so a handle keeps the whole tree alive even after the Document is
 * moved or destroyed. The name given to the constructor is the TinyXML document's value, which
 * Name() reads back for the argument-less LoadFile and SaveFile and for parse messages.
 */
#include "ticppDocument.h"

#include "ticppPrint.h"


namespace ticpp {

namespace {
std::string ErrorText(const TiXmlDocument& document) {
  return std::string(document.ErrorDesc()) + " at row " + std::to_string(document.ErrorRow()) +
         ", column " + std::to_string(document.ErrorCol());
}
}  // namespace

Document::Document() : document_(std::make_shared<TiXmlDocument>()) {}

Document::Document(const std::string& fileName)
    : document_(std::make_shared<TiXmlDocument>(fileName)) {}

std::string Document::Name() const { return document_->ValueStr(); }

void Document::Parse(const std::string& xml, bool throwIfParseError, TiXmlEncoding encoding) {
  // Clearing both nodes and error state first means a reused document keeps nothing from an
  // earlier load, and Error() below reflects only this parse.
  document_->Clear();
  document_->ClearError();
  document_->Parse(xml.c_str(), nullptr, encoding);
  if (document_->Error() && throwIfParseError) {
    // A default-constructed document has an empty name, so the message then reads just "XML parse
    // error: ...".
    std::string where = Name().empty() ? std::string() : " '" + Name() + "'";
    throw Exception("XML parse error" + where + ": " + ErrorText(*document_));
  }
}

void Document::LoadFile(TiXmlEncoding encoding) { LoadFile(Name(), encoding); }

void Document::LoadFile(const std::string& fileName, TiXmlEncoding encoding) {
  if (!document_->LoadFile(fileName, encoding))
    throw Exception("Can't load XML file '" + fileName + "': " + ErrorText(*document_));
}

void Document::SaveFile() const { SaveFile(Name()); }

void Document::SaveFile(const std::string& fileName) const {
  if (!document_->SaveFile(fileName)) throw Exception("Can't save XML file '" + fileName + "'");
}

Element Document::FirstChildElement(bool throwIfNoChildren) const {
  return FirstChildElement(std::string(), throwIfNoChildren);
}

// An empty name matches any element; non-element top-level nodes such as the declaration or
// comments are skipped either way.
Element Document::FirstChildElement(const std::string& name, bool throwIfNoChildren) const {
  TiXmlElement* element =
      name.empty() ? document_->FirstChildElement() : document_->FirstChildElement(name.c_str());
  if (!element && throwIfNoChildren)
    throw Exception(name.empty() ? "Document has no element"
                                 : "Document has no element '" + name + "'");
  // The handle gets document_ as its owner, tying its lifetime to this tree.
  return element ? Element(document_, element) : Element();
}

ElementRange Document::ChildElements() const { return ChildElements(std::string()); }

ElementRange Document::ChildElements(const std::string& name) const {
  // Not throwing here lets an empty document yield a null first handle, which equals end(), so a
  // range-for simply runs zero times.
  return ElementRange(FirstChildElement(name, false), name);
}

Element Document::InsertEndChild(const Element& element) {
  if (element.IsNull()) throw Exception("Null element");
  // TinyXML inserts a copy, so the argument's own tree stays unchanged and the returned handle
  // refers to the copy.
  TiXmlNode* added = document_->InsertEndChild(*element.GetTiXmlPointer());
  TiXmlElement* addedElement = added ? added->ToElement() : nullptr;
  if (!addedElement) throw Exception("Can't add element '" + element.Value() + "' to the document");
  return Element(document_, addedElement);
}

std::string Document::ToString() const { return PrintCompact(*document_); }

}  // namespace ticpp
