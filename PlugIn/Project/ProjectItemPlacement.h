// The placement attributes the project export adds to an exported object's
// record: where a block reference, a single-line text or a multi-line text
// lies, so that the import can place the product or text again.
#pragma once

namespace ticpp {
class Element;
}
class AcDbEntity;

// Adds the attributes of the object's kind to item, and for a text or a
// multi-line text sets the item's text to the object's text (UTF-8). false
// for any other kind of object.
bool AddPlacementAttributes(const AcDbEntity* entity, ticpp::Element& item);
