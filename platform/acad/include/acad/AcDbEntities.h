// Entity classes of the stand-in AutoCAD with the members the product uses.
// Coordinates are world coordinates unless a member says otherwise.
#pragma once
#include "AcDbObject.h"

class ACSTUB_API AcDbLine : public AcDbEntity {
  ACSTUB_RX_MEMBERS(AcDbLine)
public:
  AcDbLine();
  AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end);
  AcGePoint3d startPoint() const { return start_; }
  AcGePoint3d endPoint() const { return end_; }
  Acad::ErrorStatus setStartPoint(const AcGePoint3d& p);
  Acad::ErrorStatus setEndPoint(const AcGePoint3d& p);
  Acad::ErrorStatus getTransformedExtents(const AcGeMatrix3d& m, AcDbExtents& ext) const override;

private:
  AcGePoint3d start_, end_;
};

class ACSTUB_API AcDbCircle : public AcDbEntity {
  ACSTUB_RX_MEMBERS(AcDbCircle)
public:
  AcDbCircle();
  AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  AcGePoint3d center() const { return center_; }
  AcGeVector3d normal() const { return normal_; }
  double radius() const { return radius_; }
  Acad::ErrorStatus setCenter(const AcGePoint3d& p);
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  Acad::ErrorStatus setRadius(double r);
  Acad::ErrorStatus getTransformedExtents(const AcGeMatrix3d& m, AcDbExtents& ext) const override;

private:
  AcGePoint3d center_;
  AcGeVector3d normal_;
  double radius_;
};

// Angles are measured in the plane of the normal from its arbitrary X axis.
class ACSTUB_API AcDbArc : public AcDbEntity {
  ACSTUB_RX_MEMBERS(AcDbArc)
public:
  AcDbArc();
  AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle, double endAngle);
  AcGePoint3d center() const { return center_; }
  AcGeVector3d normal() const { return normal_; }
  double radius() const { return radius_; }
  double startAngle() const { return startAngle_; }
  double endAngle() const { return endAngle_; }
  Acad::ErrorStatus getTransformedExtents(const AcGeMatrix3d& m, AcDbExtents& ext) const override;

private:
  AcGePoint3d center_;
  AcGeVector3d normal_;
  double radius_, startAngle_, endAngle_;
};

// The constructor takes angles from the major axis; they are kept as the
// parameters of the curve center + major*cos(t) + minor*sin(t). A ratio above 1
// swaps the axes; a major axis not perpendicular to the normal is projected.
class ACSTUB_API AcDbEllipse : public AcDbEntity {
  ACSTUB_RX_MEMBERS(AcDbEllipse)
public:
  AcDbEllipse();
  AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
              double radiusRatio, double startAngle = 0.0, double endAngle = 6.28318530717958647692);
  AcGePoint3d center() const { return center_; }
  AcGeVector3d normal() const { return normal_; }
  AcGeVector3d majorAxis() const { return major_; }
  AcGeVector3d minorAxis() const;
  double radiusRatio() const { return ratio_; }
  double startParam() const { return startParam_; }
  double endParam() const { return endParam_; }
  // Sets the stored values as they are (used when reading drawings).
  Acad::ErrorStatus setRaw(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& major,
                           double ratio, double startParam, double endParam);
  Acad::ErrorStatus getTransformedExtents(const AcGeMatrix3d& m, AcDbExtents& ext) const override;

private:
  AcGePoint3d center_;
  AcGeVector3d normal_, major_;
  double ratio_, startParam_, endParam_;
};

// 3D face; the three-corner form repeats the third corner as the fourth.
class ACSTUB_API AcDbFace : public AcDbEntity {
  ACSTUB_RX_MEMBERS(AcDbFace)
public:
  AcDbFace();
  AcDbFace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, const AcGePoint3d& pt3,
           bool e0vis = true, bool e1vis = true, bool e2vis = true, bool e3vis = true);
  AcDbFace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, bool e0vis = true,
           bool e1vis = true, bool e2vis = true, bool e3vis = true);
  Acad::ErrorStatus getVertexAt(Adesk::UInt16 index, AcGePoint3d& p) const;
  Acad::ErrorStatus setVertexAt(Adesk::UInt16 index, const AcGePoint3d& p);
  Acad::ErrorStatus isEdgeVisibleAt(Adesk::UInt16 index, bool& visible) const;
  Acad::ErrorStatus makeEdgeInvisibleAt(Adesk::UInt16 index);
  Acad::ErrorStatus makeEdgeVisibleAt(Adesk::UInt16 index);
  // Bit i set: edge i invisible (as in DXF group 70).
  Adesk::UInt16 invisibleEdgeFlags() const { return invisible_; }
  Acad::ErrorStatus getTransformedExtents(const AcGeMatrix3d& m, AcDbExtents& ext) const override;

private:
  AcGePoint3d pts_[4];
  Adesk::UInt16 invisible_;
};

// Single-line text. position() is the first alignment point, alignmentPoint()
// the second; both are kept as set. Its extents are its position point.
class ACSTUB_API AcDbText : public AcDbEntity {
  ACSTUB_RX_MEMBERS(AcDbText)
public:
  AcDbText();
  AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style = AcDbObjectId::kNull,
           double height = 0, double rotation = 0);
  ~AcDbText() override;
  AcGePoint3d position() const { return position_; }
  AcGePoint3d alignmentPoint() const { return alignment_; }
  AcDb::TextHorzMode horizontalMode() const { return hmode_; }
  AcDb::TextVertMode verticalMode() const { return vmode_; }
  double rotation() const { return rotation_; }
  double height() const { return height_; }
  double widthFactor() const { return widthFactor_; }
  AcGeVector3d normal() const { return normal_; }
  AcDbObjectId textStyle() const { return style_; }
  const ACHAR* textString() const;  // owned by the text
  Acad::ErrorStatus setPosition(const AcGePoint3d& p);
  Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& p);
  Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
  Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);
  Acad::ErrorStatus setRotation(double angle);
  Acad::ErrorStatus setHeight(double height);
  Acad::ErrorStatus setWidthFactor(double factor);
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  Acad::ErrorStatus setTextStyle(AcDbObjectId style);
  Acad::ErrorStatus setTextString(const ACHAR* text);
  Acad::ErrorStatus getTransformedExtents(const AcGeMatrix3d& m, AcDbExtents& ext) const override;

private:
  AcGePoint3d position_, alignment_;
  AcGeVector3d normal_;
  AcDb::TextHorzMode hmode_;
  AcDb::TextVertMode vmode_;
  double rotation_, height_, widthFactor_;
  AcDbObjectId style_;
  ACHAR* text_;
};

// Multi-line text. The direction follows the rotation and the other way round:
// the one set last wins, as in AutoCAD. Its extents are its location point.
class ACSTUB_API AcDbMText : public AcDbEntity {
  ACSTUB_RX_MEMBERS(AcDbMText)
public:
  enum AttachmentPoint {
    kTopLeft = 1, kTopCenter = 2, kTopRight = 3, kMiddleLeft = 4, kMiddleCenter = 5, kMiddleRight = 6,
    kBottomLeft = 7, kBottomCenter = 8, kBottomRight = 9
  };
  enum FlowDirection { kLtoR = 1, kRtoL = 2, kTtoB = 3, kBtoT = 4, kByStyle = 5 };
  AcDbMText();
  ~AcDbMText() override;
  AcGePoint3d location() const { return location_; }
  AcGeVector3d direction() const { return direction_; }
  AcGeVector3d normal() const { return normal_; }
  double textHeight() const { return height_; }
  double width() const { return width_; }
  double rotation() const;
  AttachmentPoint attachment() const { return attachment_; }
  FlowDirection flowDirection() const { return flow_; }
  AcDbObjectId textStyle() const { return style_; }
  const ACHAR* contents() const;  // owned by the MText
  Acad::ErrorStatus setContents(const ACHAR* text);
  Acad::ErrorStatus setTextStyle(AcDbObjectId style);
  Acad::ErrorStatus setTextHeight(double height);
  Acad::ErrorStatus setRotation(double angle);
  Acad::ErrorStatus setWidth(double width);
  Acad::ErrorStatus setAttachment(AttachmentPoint attachment);
  Acad::ErrorStatus setFlowDirection(FlowDirection flow);
  Acad::ErrorStatus setLocation(const AcGePoint3d& p);
  Acad::ErrorStatus setDirection(const AcGeVector3d& d);
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  Acad::ErrorStatus getTransformedExtents(const AcGeMatrix3d& m, AcDbExtents& ext) const override;

private:
  AcGePoint3d location_;
  AcGeVector3d direction_, normal_;
  double height_, width_;
  AttachmentPoint attachment_;
  FlowDirection flow_;
  AcDbObjectId style_;
  ACHAR* contents_;
};

// Block reference (made by INSERT). Its extents are the block's entities moved
// through blockTransform().
class ACSTUB_API AcDbBlockReference : public AcDbEntity {
  ACSTUB_RX_MEMBERS(AcDbBlockReference)
public:
  AcDbBlockReference();
  AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord);
  AcGePoint3d position() const { return position_; }
  double rotation() const { return rotation_; }
  AcGeVector3d normal() const { return normal_; }
  AcGePoint3d scaleFactors() const { return scale_; }  // x, y, z scale
  AcDbObjectId blockTableRecord() const { return block_; }
  Acad::ErrorStatus setPosition(const AcGePoint3d& p);
  Acad::ErrorStatus setRotation(double angle);
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  Acad::ErrorStatus setScaleFactors(const AcGePoint3d& scale);
  Acad::ErrorStatus setBlockTableRecord(AcDbObjectId block);
  // Block coordinates to world: position, normal, rotation, scale, block origin.
  AcGeMatrix3d blockTransform() const;
  Acad::ErrorStatus getTransformedExtents(const AcGeMatrix3d& m, AcDbExtents& ext) const override;

private:
  AcGePoint3d position_;
  AcGeVector3d normal_;
  AcGePoint3d scale_;
  double rotation_;
  AcDbObjectId block_;
};

// The arbitrary-axis rule: the X axis of the plane with the given normal.
ACSTUB_API AcGeVector3d acstubArbitraryXAxis(const AcGeVector3d& normal);
