// An XML element handle over TinyXML.
#pragma once

#include "ticppConvert.h"
#include "ticppException.h"

#include <tinyxml.h>

#include <iterator>
#include <memory>
#include <string>

namespace ticpp {

class ElementRange;

class Element {
public:
  // A null handle.
  Element() = default;
  // A new element with its own tree.
  explicit Element(const std::string& name);
  Element(const std::string& name, const std::string& text);
  // A handle on node inside the tree that owner keeps alive.
  Element(std::shared_ptr<TiXmlNode> owner, TiXmlElement* node)
      : owner_(std::move(owner)), node_(node) {}

  bool IsNull() const { return node_ == nullptr; }
  explicit operator bool() const { return node_ != nullptr; }
  bool operator==(const Element& other) const { return node_ == other.node_; }
  bool operator!=(const Element& other) const { return node_ != other.node_; }

  // The element's name.
  std::string Value() const;
  void SetValue(const std::string& name);

  // Attributes. A new attribute goes behind the existing ones; setting an
  // existing one replaces its value in place.
  bool HasAttribute(const std::string& name) const;
  // The value, or "" when missing.
  std::string GetAttribute(const std::string& name) const;
  // Converts the value into *value; throws when it is missing (unless told
  // not to; *value is then unchanged) or not a T.
  template <typename T>
  void GetAttribute(const std::string& name, T* value, bool throwIfNotFound = true) const;
  template <typename T>
  T GetAttributeOrDefault(const std::string& name, const T& defaultValue) const;
  template <typename T>
  void SetAttribute(const std::string& name, const T& value) {
    SetAttributeText(name, ticpp::ToString(value));
  }
  void RemoveAttribute(const std::string& name);

  // The text of the element (its first child when that is text). Throws when
  // there is none, unless told not to ("" then).
  std::string GetText(bool throwIfNotFound = true) const;
  template <typename T>
  void GetText(T* value, bool throwIfNotFound = true) const;
  template <typename T>
  T GetTextOrDefault(const T& defaultValue) const;
  // Replaces the element's text (or adds it as the first child).
  template <typename T>
  void SetText(const T& value) {
    SetTextValue(ticpp::ToString(value));
  }

  // Child and sibling elements; throw when missing unless told not to (a
  // null handle then).
  Element FirstChildElement(bool throwIfNoChildren = true) const;
  Element FirstChildElement(const std::string& name, bool throwIfNoChildren = true) const;
  // A literal name would otherwise pick the bool overload.
  Element FirstChildElement(const char* name, bool throwIfNoChildren = true) const {
    return FirstChildElement(std::string(name ? name : ""), throwIfNoChildren);
  }
  Element NextSiblingElement(bool throwIfNoSiblings = true) const;
  Element NextSiblingElement(const std::string& name, bool throwIfNoSiblings = true) const;
  Element NextSiblingElement(const char* name, bool throwIfNoSiblings = true) const {
    return NextSiblingElement(std::string(name ? name : ""), throwIfNoSiblings);
  }
  // The parent element, or a null handle at the top of the tree.
  Element Parent() const;
  bool NoChildren() const;

  // For range-for over the child elements (of one name).
  ElementRange ChildElements() const;
  ElementRange ChildElements(const std::string& name) const;

  // Adds a copy of child (with everything below it) as the last child and
  // returns the handle of the copy.
  Element InsertEndChild(const Element& child);
  // Removes child (which must be a child of this element) with everything below it.
  void RemoveChild(const Element& child);
  // A copy with a tree of its own.
  Element Clone() const;

  // The element printed compactly: no declaration, no indentation, no line breaks.
  std::string ToString() const;

  TiXmlElement* GetTiXmlPointer() const { return node_; }

private:
  TiXmlElement* Node() const;  // throws on a null handle
  Element Wrap(TiXmlNode* node) const;
  void SetAttributeText(const std::string& name, const std::string& text);
  void SetTextValue(const std::string& text);
  [[noreturn]] void ThrowBadValue(const std::string& what, const std::string& text) const;

  std::shared_ptr<TiXmlNode> owner_;
  TiXmlElement* node_ = nullptr;
};

// Child elements of a node (optionally only those with one name), in order.
class ElementRange {
public:
  class iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Element;
    using difference_type = std::ptrdiff_t;
    using pointer = const Element*;
    using reference = const Element&;

    iterator() = default;
    iterator(Element current, std::string name) : current_(std::move(current)), name_(std::move(name)) {}
    reference operator*() const { return current_; }
    pointer operator->() const { return &current_; }
    iterator& operator++();
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& other) const { return current_ == other.current_; }
    bool operator!=(const iterator& other) const { return current_ != other.current_; }

  private:
    Element current_;
    std::string name_;
  };

  ElementRange(Element first, std::string name) : first_(std::move(first)), name_(std::move(name)) {}
  iterator begin() const { return iterator(first_, name_); }
  iterator end() const { return iterator(); }

private:
  Element first_;
  std::string name_;
};

template <typename T>
void Element::GetAttribute(const std::string& name, T* value, bool throwIfNotFound) const {
  const std::string* text = Node()->Attribute(name);
  if (!text) {
    if (throwIfNotFound) throw Exception("Element '" + Value() + "' has no attribute '" + name + "'");
    return;
  }
  if (!FromString(*text, value)) ThrowBadValue("Attribute '" + name + "'", *text);
}

template <typename T>
T Element::GetAttributeOrDefault(const std::string& name, const T& defaultValue) const {
  T value = defaultValue;
  GetAttribute(name, &value, false);
  return value;
}

template <typename T>
void Element::GetText(T* value, bool throwIfNotFound) const {
  const char* text = Node()->GetText();
  if (!text) {
    if (throwIfNotFound) throw Exception("Element '" + Value() + "' has no text");
    return;
  }
  if (!FromString(std::string(text), value)) ThrowBadValue("Text", text);
}

template <typename T>
T Element::GetTextOrDefault(const T& defaultValue) const {
  T value = defaultValue;
  GetText(&value, false);
  return value;
}

}  // namespace ticpp
