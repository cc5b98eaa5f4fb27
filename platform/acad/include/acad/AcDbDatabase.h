// The drawing database of the stand-in AutoCAD and the host services that give
// the working drawing.
#pragma once
#include "AcDbSymbolTable.h"

struct AcDbDatabaseData;

class ACSTUB_API AcDbDatabase : public AcRxObject {
public:
  // A new drawing: *Model_Space and *Paper_Space, layer "0", linetypes ByBlock,
  // ByLayer and CONTINUOUS, text style STANDARD, application ACAD; TILEMODE on.
  // buildDefaultDrawing false gives an empty database (used when reading files).
  explicit AcDbDatabase(bool buildDefaultDrawing = true);
  ~AcDbDatabase() override;

  Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& t, AcDb::OpenMode m = AcDb::kForRead) { return getBlockTable(t, m); }
  Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& t, AcDb::OpenMode m = AcDb::kForRead) { return getLayerTable(t, m); }
  Acad::ErrorStatus getSymbolTable(AcDbLinetypeTable*& t, AcDb::OpenMode m = AcDb::kForRead) { return getLinetypeTable(t, m); }
  Acad::ErrorStatus getSymbolTable(AcDbTextStyleTable*& t, AcDb::OpenMode m = AcDb::kForRead) { return getTextStyleTable(t, m); }
  Acad::ErrorStatus getSymbolTable(AcDbRegAppTable*& t, AcDb::OpenMode m = AcDb::kForRead) { return getRegAppTable(t, m); }
  AcDbObjectId blockTableId() const;
  AcDbObjectId layerTableId() const;
  AcDbObjectId linetypeTableId() const;
  AcDbObjectId textStyleTableId() const;
  AcDbObjectId regAppTableId() const;

  // Finds the object of a handle, erased objects included; eKeyNotFound otherwise.
  Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle,
                                    Adesk::UInt32 xRefId = 0);

  bool tilemode() const;
  void setTilemode(bool on);
  AcDbObjectId clayer() const;
  Acad::ErrorStatus setClayer(AcDbObjectId layer);
  AcDbHandle handseed() const;

  AcDbDatabaseData* imp() const { return imp_; }

private:
  AcDbDatabase(const AcDbDatabase&) = delete;
  AcDbDatabase& operator=(const AcDbDatabase&) = delete;
  AcDbDatabaseData* imp_;
};

class ACSTUB_API AcDbHostApplicationServices {
public:
  // NULL when no drawing is open.
  AcDbDatabase* workingDatabase() const;
  void setWorkingDatabase(AcDbDatabase* db);
  // Names the running host.
  const ACHAR* product() const;
};

ACSTUB_API AcDbHostApplicationServices* acdbHostApplicationServices();
