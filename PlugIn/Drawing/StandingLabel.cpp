/*
 * Finds the single-line text that stands exactly on a block reference's label spot and whose own
 * record repeats the block's label. StandingLabel reads the block's record and takes the label
 * from it. It computes the spot by the light or device rule, lists the entities of the space that
 * owns the block, and returns the first entity that both stands on the spot and passes
 * IsLabelText.
 */
#include "StandingLabel.h"

#include "InfoXData.h"
#include "KeptWhiteSpace.h"
#include "LabelSpots.h"
#include "LabelTexts.h"
#include "ObjectHolder.h"
#include "SpaceEntities.h"

#include <acad/AcDbEntities.h>
#include <ticpp.h>

#include <math.h>

#include <vector>

namespace {

// Both the distance (drawing units) and the angle difference (radians) must stay within this.
const double kSamePlace = 1e-6;
const double kFullTurn = 2 * 3.14159265358979323846;

// The spot of the block's label by its kind, and the space that holds it;
// false when the block cannot be opened.
bool SpotOf(AcDbObjectId blockReference, bool light, LabelSpot& spot, AcDbObjectId& space) {
  ObjectHolder<AcDbBlockReference> reference(blockReference, AcDb::kForRead);
  if (!reference) return false;
  spot = light ? LightLabelSpot(*reference.get()) : DeviceLabelSpot(*reference.get());
  space = reference->ownerId();
  return true;
}

bool StandsOn(AcDbObjectId id, const LabelSpot& spot) {
  ObjectHolder<AcDbEntity> entity(id, AcDb::kForRead);
  const AcDbText* text = entity ? AcDbText::cast(entity.get()) : nullptr;
  // remainder folds the angle difference into [-pi, pi]. A rotation of 2*pi - 1e-7 against a spot
  // rotation of 0 gives about -1e-7, so it matches.
  return text && text->alignmentPoint().distanceTo(spot.point) <= kSamePlace &&
         fabs(remainder(text->rotation() - spot.rotation, kFullTurn)) <= kSamePlace;
}

}  // namespace

bool IsLabelText(KerloApp* app, AcDbObjectId id, const std::string& label) {
  {
    // The entity is closed at the end of this block, before the record is read by id.
    ObjectHolder<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity || !AcDbText::cast(entity.get())) return false;
  }
  KeptWhiteSpace kept;
  ticpp::Element scratch("block");
  ticpp::Element record;
  return ReadXData(app, id, &scratch, &record) == 0 && record && record.Value() == "text" &&
         record.GetText(false) == label;
}

AcDbObjectId StandingLabel(KerloApp& app, AcDbObjectId blockReference) {
  ticpp::Element scratch("block"), record;
  if (ReadXData(&app, blockReference, &scratch, &record) != 0 || !record) return AcDbObjectId::kNull;
  const std::string label = LabelOfRecord(record);
  LabelSpot spot;
  AcDbObjectId space;
  std::vector<AcDbObjectId> entities;
  if (label.empty() || !SpotOf(blockReference, record.Value() == "light", spot, space) || !EntitiesOf(space, entities))
    return AcDbObjectId::kNull;
  // The cheap position test runs first, so a record is read only for a text on the spot.
  for (AcDbObjectId id : entities)
    if (StandsOn(id, spot) && IsLabelText(&app, id, label)) return id;
  return AcDbObjectId::kNull;
}
