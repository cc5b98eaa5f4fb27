/*
 * Wraps a TinyXML element as a handle: a raw node pointer plus a shared owner that keeps the
 * node's whole tree alive. A standalone element owns its own new tree, while every handle derived
 * from it through Wrap (children, siblings, parent, inserted copies) shares that same owner. All
 * access goes through Node(), so any operation on a null handle throws ticpp::Exception.
 * ElementRange walks children by calling NextSiblingElement without throwing, and its walk ends at
 * the null handle that equals end().
 */
#include "ticppElement.h"

#include "ticppPrint.h"

namespace ticpp {

namespace {
// An empty name selects the next element of any name.
TiXmlElement* NextElement(TiXmlNode* node, const std::string& name) {
  return name.empty() ? node->NextSiblingElement() : node->NextSiblingElement(name.c_str());
}

TiXmlElement* FirstElement(TiXmlNode* node, const std::string& name) {
  return name.empty() ? node->FirstChildElement() : node->FirstChildElement(name.c_str());
}

// An empty name adds nothing, so the message ends "has no child element"; the name "row" gives "
// 'row'".
std::string Quoted(const std::string& name) { return name.empty() ? "" : " '" + name + "'"; }
}  // namespace

Element::Element(const std::string& name) {
  auto node = std::make_shared<TiXmlElement>(name);
  // The raw pointer is taken before the move, because moving empties node.
  node_ = node.get();
  owner_ = std::move(node);
}

// Delegating first ensures the node exists before its text is set.
Element::Element(const std::string& name, const std::string& text) : Element(name) {
  SetTextValue(text);
}

TiXmlElement* Element::Node() const {
  if (!node_) throw Exception("Null element");
  return node_;
}

// Reusing owner_ keeps derived handles on the same tree; a non-element node, such as the document
// above a top-level element, becomes a null handle.
Element Element::Wrap(TiXmlNode* node) const {
  TiXmlElement* element = node ? node->ToElement() : nullptr;
  return element ? Element(owner_, element) : Element();
}

std::string Element::Value() const { return Node()->ValueStr(); }

void Element::SetValue(const std::string& name) { Node()->SetValue(name); }

bool Element::HasAttribute(const std::string& name) const {
  return Node()->Attribute(name) != nullptr;
}

std::string Element::GetAttribute(const std::string& name) const {
  const std::string* value = Node()->Attribute(name);
  // A missing attribute and an empty one both give ""; HasAttribute tells them apart.
  return value ? *value : std::string();
}

void Element::SetAttributeText(const std::string& name, const std::string& text) {
  Node()->SetAttribute(name, text);
}

void Element::RemoveAttribute(const std::string& name) { Node()->RemoveAttribute(name); }

std::string Element::GetText(bool throwIfNotFound) const {
  const char* text = Node()->GetText();
  if (text) return text;
  if (throwIfNotFound) throw Exception("Element '" + Value() + "' has no text");
  return std::string();
}

void Element::SetTextValue(const std::string& text) {
  TiXmlElement* node = Node();
  TiXmlNode* first = node->FirstChild();
  // Existing text is edited in place so the other children keep their positions.
  if (first && first->ToText()) {
    first->SetValue(text);
    return;
  }
  // TinyXML inserts a copy, so a local is enough; putting it first matters because GetText only
  // looks at the first child.
  TiXmlText added(text);
  if (first) node->InsertBeforeChild(first, added);
  else node->InsertEndChild(added);
}

void Element::ThrowBadValue(const std::string& what, const std::string& text) const {
  throw Exception(what + " of element '" + Value() + "' is not a valid value: '" + text + "'");
}

Element Element::FirstChildElement(bool throwIfNoChildren) const {
  return FirstChildElement(std::string(), throwIfNoChildren);
}

Element Element::FirstChildElement(const std::string& name, bool throwIfNoChildren) const {
  Element child = Wrap(FirstElement(Node(), name));
  if (!child && throwIfNoChildren)
    throw Exception("Element '" + Value() + "' has no child element" + Quoted(name));
  return child;
}

Element Element::NextSiblingElement(bool throwIfNoSiblings) const {
  return NextSiblingElement(std::string(), throwIfNoSiblings);
}

Element Element::NextSiblingElement(const std::string& name, bool throwIfNoSiblings) const {
  Element sibling = Wrap(NextElement(Node(), name));
  if (!sibling && throwIfNoSiblings)
    throw Exception("Element '" + Value() + "' has no next sibling element" + Quoted(name));
  return sibling;
}

Element Element::Parent() const { return Wrap(Node()->Parent()); }

bool Element::NoChildren() const { return Node()->NoChildren(); }

ElementRange Element::ChildElements() const { return ChildElements(std::string()); }

ElementRange Element::ChildElements(const std::string& name) const {
  return ElementRange(FirstChildElement(name, false), name);
}

Element Element::InsertEndChild(const Element& child) {
  TiXmlElement* node = Node();
  // child.Node() throws for a null child; TinyXML copies the child's subtree, so the copy joins
  // this tree and the original stays where it was.
  TiXmlNode* added = node->InsertEndChild(*child.Node());
  if (!added) throw Exception("Can't add element '" + child.Value() + "' to '" + Value() + "'");
  return Wrap(added);
}

void Element::RemoveChild(const Element& child) {
  TiXmlElement* node = Node();
  // Requiring this element as parent refuses nodes from other trees or deeper levels; TinyXML
  // deletes the removed node, so child and handles below it must not be used afterwards.
  if (child.node_ == nullptr || child.node_->Parent() != node)
    throw Exception("Element to remove is not a child of '" + Value() + "'");
  node->RemoveChild(child.node_);
}

Element Element::Clone() const {
  // The clone is a new heap tree whose shared pointer becomes the owner of the returned handle,
  // independent of the original tree.
  std::shared_ptr<TiXmlNode> copy(Node()->Clone());
  if (!copy) throw Exception("Can't copy element '" + Value() + "'");
  TiXmlElement* element = copy->ToElement();
  return Element(std::move(copy), element);
}

std::string Element::ToString() const { return PrintCompact(*Node()); }

ElementRange::iterator& ElementRange::iterator::operator++() {
  // Not throwing turns running past the last match into a null handle equal to end(); name_
  // applies the same name filter as the range.
  current_ = current_.NextSiblingElement(name_, false);
  return *this;
}

}  // namespace ticpp
