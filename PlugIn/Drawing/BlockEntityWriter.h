// Appends single entities to a named block definition of the working drawing:
// what the block builder writes a geometry model with. Each append opens the
// block table and the block anew by name.
#pragma once

#include <acad/AcDbEntities.h>
#include <acad/AcGe.h>

// Results of BlockEntityWriter::Append.
enum {
  BLOCK_APPEND_OK = 0,
  BLOCK_APPEND_NO_TABLE = -1,   // the block table cannot be opened for reading
  BLOCK_APPEND_NO_BLOCK = -2,   // the named block cannot be opened for writing
  BLOCK_APPEND_FAILED = -3,     // appending to the block failed
  BLOCK_APPEND_NO_LAYER = -4,   // the writer's layer cannot be made
  BLOCK_APPEND_NO_ENTITY = -5,  // no entity (its allocation failed)
};

// Block, layer and linetype names are kept in buffers of this size.
enum { BLOCK_WRITER_NAME_SIZE = 256 };
// AutoCAD's colour index that means "the colour of the entity's layer".
enum { COLOR_BY_LAYER = 256 };

class BlockEntityWriter {
public:
  // Block and layer names are cut to 255 characters; an empty linetype leaves
  // the entities' linetype alone; COLOR_BY_LAYER is the layer's colour.
  void SetBlockName(const char* name);
  void SetLayer(const char* layer);
  void SetLinetype(const char* linetype);
  void SetColorIndex(Adesk::UInt16 index) { ColorIndex = index; }
  // Pen 2, 3, 4: the second, third, fourth layer; any other pen: the first.
  void SetLayerByPen(int pen, const char* layer1, const char* layer2, const char* layer3, const char* layer4);

  // Puts the entity on the writer's layer with its colour and linetype and
  // appends it to the block; it is closed (or, when not appended, discarded)
  // on every path. One of the BLOCK_APPEND_ results.
  int Append(AcDbEntity* entity);

  int AppendLine(const AcGePoint3d& start, const AcGePoint3d& end);
  int AppendCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius);
  int AppendArc(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius, double startAngle,
                double endAngle);
  int AppendEllipse(const AcGePoint3d& centre, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                    double radiusRatio, double startAngle, double endAngle);
  int AppendFace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                 bool e0, bool e1, bool e2, bool e3);
  int AppendFace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, bool e0, bool e1, bool e2);
  int AppendText(const AcGePoint3d& position, const char* text, AcDbObjectId style, double height,
                 double rotation);

  const char* GetBlockName() const { return BlockName; }
  const char* GetLayer() const { return Layer; }

private:
  char BlockName[BLOCK_WRITER_NAME_SIZE] = "";
  char Layer[BLOCK_WRITER_NAME_SIZE] = "";
  char Linetype[BLOCK_WRITER_NAME_SIZE] = "";
  Adesk::UInt16 ColorIndex = COLOR_BY_LAYER;
};
