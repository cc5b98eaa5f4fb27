/*
 * Keeps numbered byte buffers in a map and checks each allocation, hexadecimal chunk write and
 * free. Each check returns an error text, or "" on success, so callers can pass the reason on.
 * Each buffer also records, byte by byte, whether a chunk has written it; Complete reports true
 * once every byte has been written.
 */
#include "BinaryVariables.h"

#include <algorithm>

namespace {

int HexDigit(char c) {
  // Only digits and upper-case A to F are accepted; lower-case gives -1 and fails the whole
  // decode.
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Named(int number) { return "Binary variable " + std::to_string(number); }

}  // namespace

bool BinaryVariable::Complete() const {
  // A zero-size variable is complete at once, since all_of over an empty range is true.
  return std::all_of(written.begin(), written.end(), [](bool w) { return w; });
}

bool DecodeUpperHex(const std::string& text, std::vector<uint8_t>& bytes) {
  bytes.clear();
  // Odd lengths are rejected before any byte is decoded.
  if (text.size() % 2) return false;
  bytes.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return false;
    // High digit times 16 plus low digit: "1F" gives 1 * 16 + 15 = 31.
    bytes.push_back((uint8_t)(high * 16 + low));
  }
  return true;
}

std::string BinaryVariables::Alloc(int number, int size) {
  // Numbers start at 1. A size of 0 passes the next check.
  if (number < 1) return Named(number) + " is not a valid number";
  if (size < 0) return Named(number) + " cannot have " + std::to_string(size) + " bytes";
  // A duplicate number is refused; the variable must be freed first.
  if (variables_.count(number)) return Named(number) + " is already allocated";
  BinaryVariable& variable = variables_[number];
  // The buffer starts zero-filled, with no byte marked as written.
  variable.bytes.assign((size_t)size, 0);
  variable.written.assign((size_t)size, false);
  return std::string();
}

std::string BinaryVariables::Write(int number, int offset, const std::string& hexChunk) {
  auto found = variables_.find(number);
  if (found == variables_.end()) return Named(number) + " is not allocated";
  std::vector<uint8_t> chunk;
  // An empty chunk is rejected as well as malformed text.
  if (hexChunk.empty() || !DecodeUpperHex(hexChunk, chunk)) return "The chunk is not upper-case hexadecimal text";
  // Offsets must fall on chunk starts: 0, 10240, 20480 and so on.
  if (offset < 0 || offset % kBinVarChunkBytes) return "Offset " + std::to_string(offset) + " is not a chunk start";
  if (chunk.size() > kBinVarChunkBytes) return "The chunk has more than 10240 bytes";
  BinaryVariable& variable = found->second;
  // With 15000 bytes allocated, a chunk of 4760 bytes at offset 10240 ends exactly at 15000 and
  // fits; 4761 bytes do not.
  if ((size_t)offset + chunk.size() > variable.bytes.size())
    return "The chunk at " + std::to_string(offset) + " ends beyond " + Named(number);
  std::copy(chunk.begin(), chunk.end(), variable.bytes.begin() + offset);
  // Writing the same range again overwrites it and leaves it marked as written.
  std::fill(variable.written.begin() + offset, variable.written.begin() + offset + chunk.size(), true);
  return std::string();
}

std::string BinaryVariables::Free(int number) {
  // erase returns 0 when the number was never allocated.
  if (!variables_.erase(number)) return Named(number) + " is not allocated";
  return std::string();
}

const BinaryVariable* BinaryVariables::Find(int number) const {
  auto found = variables_.find(number);
  return found == variables_.end() ? nullptr : &found->second;
}
