// Small owners of what the record-database library hands out, so that every
// path that takes a record or a model block also gives it back.
#pragma once

#include <Velmo640.h>

#include <stddef.h>
#include <stdint.h>

// A record handle, released with xvreleaserec.
class RecordHandle {
 public:
  RecordHandle() = default;
  explicit RecordHandle(xvrec rec) : Rec(rec) {}
  ~RecordHandle() { Reset(); }
  RecordHandle(const RecordHandle&) = delete;
  RecordHandle& operator=(const RecordHandle&) = delete;

  xvrec Get() const { return Rec; }
  explicit operator bool() const { return Rec != nullptr; }
  // Releases the held record and keeps rec instead.
  void Reset(xvrec rec = nullptr) {
    if (Rec) xvreleaserec(Rec);
    Rec = rec;
  }

 private:
  xvrec Rec = nullptr;
};

// A copy of a record's model block, released with xvreleaseahm.
class ModelBlockHandle {
 public:
  ModelBlockHandle() = default;
  ~ModelBlockHandle() {
    if (Block) xvreleaseahm(Block);
  }
  ModelBlockHandle(const ModelBlockHandle&) = delete;
  ModelBlockHandle& operator=(const ModelBlockHandle&) = delete;

  // Takes the record's block; false when it has none.
  bool Take(xvdb db, xvrec rec) {
    Length = 0;
    Block = xvgetahm(db, rec, &Length);
    return Block != nullptr && Length > 0;
  }
  xvahm Get() const { return Block; }
  uint32_t Size() const { return Length; }

 private:
  xvahm Block = nullptr;
  uint32_t Length = 0;
};

// Reads a text attribute into buffer (size bytes, zeroed first). The library
// is given one byte less than the buffer, so the text always ends inside it,
// whatever the database holds. True when the record has the attribute with at
// least one element.
bool ReadTextAttribute(xvdb db, xvrec rec, uint16_t attribute, char* buffer, size_t size);
// The same for the record with that key.
bool FindTextAttribute(xvdb db, const char* classId, const char* objectId, uint16_t attribute, char* buffer,
                       size_t size);
