// Owners of what the record-database library hands out: an open database, a
// record, an attribute copy, a record's model block and a dictionary. Each is
// given back to the library when its owner goes out of scope, on every path.
// Header only: the calculation library, the plug-in and the tests use the same
// holders.
#pragma once

#include <Velmo640.h>

#include <stdint.h>

namespace velmo_handles {

// The one shape of every holder: Traits names the handle type, the value that
// holds nothing, when a value is valid and how it is given back.
template <typename Traits>
class Holder {
 public:
  using Handle = typename Traits::Handle;

  Holder() = default;
  explicit Holder(Handle handle) : Value(handle) {}
  ~Holder() { Reset(); }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;

  Handle Get() const { return Value; }
  explicit operator bool() const { return Traits::Valid(Value); }
  // Gives back the held handle and keeps handle instead.
  void Reset(Handle handle = Traits::None()) {
    if (Traits::Valid(Value)) Traits::Release(Value);
    Value = handle;
  }
  // Hands the handle over to the caller, who gives it back.
  Handle Detach() {
    Handle handle = Value;
    Value = Traits::None();
    return handle;
  }

 private:
  Handle Value = Traits::None();
};

struct DatabaseTraits {
  using Handle = xvdb;
  static Handle None() { return -1; }
  // A negative handle is a failed open's error code.
  static bool Valid(Handle db) { return db >= 0; }
  static void Release(Handle db) { xvclosedatabase(db); }
};

struct RecordTraits {
  using Handle = xvrec;
  static Handle None() { return nullptr; }
  static bool Valid(Handle rec) { return rec != nullptr; }
  static void Release(Handle rec) { xvreleaserec(rec); }
};

// An attribute copied whole into the library's memory (xvcopyatt or xvfindatt
// with a NULL buffer).
struct AttributeTraits {
  using Handle = void*;
  static Handle None() { return nullptr; }
  static bool Valid(Handle copy) { return copy != nullptr; }
  static void Release(Handle copy) { xvreleaseatt(copy); }
};

struct ModelBlockTraits {
  using Handle = xvahm;
  static Handle None() { return nullptr; }
  static bool Valid(Handle block) { return block != nullptr; }
  static void Release(Handle block) { xvreleaseahm(block); }
};

struct DictionaryTraits {
  using Handle = wlxdb;
  static Handle None() { return WLX_FAILED; }
  // A failed open sets bit 15 and carries its error code in the low bits.
  static bool Valid(Handle dictionary) { return (dictionary & WLX_FAILED) == 0; }
  static void Release(Handle dictionary) { wlx_releasedatabase(dictionary); }
};

}  // namespace velmo_handles

using DatabaseHandle = velmo_handles::Holder<velmo_handles::DatabaseTraits>;
using RecordHandle = velmo_handles::Holder<velmo_handles::RecordTraits>;
using AttributeHandle = velmo_handles::Holder<velmo_handles::AttributeTraits>;
using DictionaryHandle = velmo_handles::Holder<velmo_handles::DictionaryTraits>;

// A copy of a record's model block with its length.
class ModelBlockHandle {
 public:
  // Takes the record's block; false when it has none.
  bool Take(xvdb db, xvrec rec) {
    Length = 0;
    Block.Reset(xvgetahm(db, rec, &Length));
    return Block && Length > 0;
  }
  xvahm Get() const { return Block.Get(); }
  uint32_t Size() const { return Length; }

 private:
  velmo_handles::Holder<velmo_handles::ModelBlockTraits> Block;
  uint32_t Length = 0;
};
