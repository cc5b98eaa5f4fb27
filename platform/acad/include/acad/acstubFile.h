// A FILE* that closes itself, for the library and the host.
#pragma once
#include <stdio.h>

#include <memory>
#include <string>

struct AcstubFileCloser {
  void operator()(FILE* f) const {
    if (f) fclose(f);
  }
};
typedef std::unique_ptr<FILE, AcstubFileCloser> AcstubFile;

// The whole file; false when it cannot be opened.
inline bool AcstubReadWholeFile(const std::wstring& path, std::string& text) {
  AcstubFile f(_wfopen(path.c_str(), L"rb"));
  if (!f) return false;
  char buf[65536];
  size_t n;
  text.clear();
  while ((n = fread(buf, 1, sizeof buf, f.get())) > 0) text.append(buf, n);
  return !ferror(f.get());
}

// Writes the file whole; false when it cannot be written or closed.
inline bool AcstubWriteWholeFile(const std::wstring& path, const std::string& text) {
  AcstubFile f(_wfopen(path.c_str(), L"wb"));
  if (!f) return false;
  bool ok = fwrite(text.data(), 1, text.size(), f.get()) == text.size();
  return fclose(f.release()) == 0 && ok;  // the close result tells whether it reached the disk
}
