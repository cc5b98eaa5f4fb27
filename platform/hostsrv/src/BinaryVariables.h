// The host's numbered byte buffers. A client allocates one, writes it in
// chunks of upper-case hexadecimal text at offsets in steps of 10,240 bytes,
// hands it to a part (which keeps a copy) and frees it.
#pragma once

#include <stdint.h>

#include <map>
#include <string>
#include <vector>

enum { kBinVarChunkBytes = 10240 };

struct BinaryVariable {
  std::vector<uint8_t> bytes;
  std::vector<bool> written;  // per byte: set by a chunk

  bool Complete() const;
};

class BinaryVariables {
public:
  // Each gives "" on success, else why the call fails.
  std::string Alloc(int number, int size);
  std::string Write(int number, int offset, const std::string& hexChunk);
  std::string Free(int number);

  // The variable, or NULL when the number is not allocated.
  const BinaryVariable* Find(int number) const;
  const std::map<int, BinaryVariable>& All() const { return variables_; }

private:
  std::map<int, BinaryVariable> variables_;
};

// Decodes upper-case hexadecimal text, two digits a byte; false for an odd
// length or any other character (lower-case digits included).
bool DecodeUpperHex(const std::string& text, std::vector<uint8_t>& bytes);
