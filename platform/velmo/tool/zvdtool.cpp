// zvdtool: builds database (.zvd) and dictionary (.wlx) files from source text and
// writes them back as source text, so that data are kept and reviewed as text.
//
//   zvdtool build <source> [--zvd <out.zvd>] [--wlx <out.wlx>]
//   zvdtool dump <file.zvd|file.wlx> [-o <out.txt>]
//
// build without outputs only checks the source. Outputs are written to a temporary
// file first and renamed into place, so a failed run never leaves a half file.
#include <stdio.h>
#include <string.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <memory>
#include <string>

#include "SourceText.h"
#include "Store.h"

using namespace velmo;

namespace {

int usage() {
  fprintf(stderr,
          "usage: zvdtool build <source> [--zvd <out.zvd>] [--wlx <out.wlx>]\n"
          "       zvdtool dump <file.zvd|file.wlx> [-o <out.txt>]\n");
  return 2;
}

bool writeFileSafely(const std::string& path, const void* data, size_t size) {
  std::string temp = path + ".part";
  FILE* f = fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(data, 1, size, f) == size;
  ok = fclose(f) == 0 && ok;
  if (ok) {
    remove(path.c_str());  // rename does not replace on Windows
    ok = rename(temp.c_str(), path.c_str()) == 0;
  }
  if (!ok) remove(temp.c_str());
  return ok;
}

bool readFile(const std::string& path, Buffer& out) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return false;
  unsigned char chunk[65536];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
  bool ok = !ferror(f);
  fclose(f);
  return ok;
}

int build(int argc, char** argv) {
  if (argc < 3) return usage();
  std::string source = argv[2], zvd, wlx;
  for (int i = 3; i < argc; ++i) {
    if (i + 1 < argc && strcmp(argv[i], "--zvd") == 0) {
      zvd = argv[++i];
    } else if (i + 1 < argc && strcmp(argv[i], "--wlx") == 0) {
      wlx = argv[++i];
    } else {
      return usage();
    }
  }
  Source parsed;
  std::string error;
  if (!readSourceFile(source, parsed, &error)) {
    fprintf(stderr, "zvdtool: %s\n", error.c_str());
    return 1;
  }
  Store database;
  database.kind = FileKind::Database;
  database.declarations = parsed.declarations;
  if (!database.assign(parsed.records, &error)) {
    fprintf(stderr, "zvdtool: %s: %s\n", source.c_str(), error.c_str());
    return 1;
  }
  if (!zvd.empty()) {
    Buffer bytes = database.serialize();
    if (!writeFileSafely(zvd, bytes.data(), bytes.size())) {
      fprintf(stderr, "zvdtool: cannot write %s\n", zvd.c_str());
      return 1;
    }
  }
  if (!wlx.empty()) {
    Store dictionary;
    dictionary.kind = FileKind::Dictionary;
    dictionary.declarations = parsed.declarations;
    Buffer bytes = dictionary.serialize();
    if (!writeFileSafely(wlx, bytes.data(), bytes.size())) {
      fprintf(stderr, "zvdtool: cannot write %s\n", wlx.c_str());
      return 1;
    }
  }
  return 0;
}

int dump(int argc, char** argv) {
  if (argc != 3 && !(argc == 5 && strcmp(argv[3], "-o") == 0)) return usage();
  auto bytes = std::make_shared<Buffer>();
  if (!readFile(argv[2], *bytes)) {
    fprintf(stderr, "zvdtool: cannot read %s\n", argv[2]);
    return 1;
  }
  Store store;
  std::string error, wlxError;
  if (!Store::load(bytes, FileKind::Database, store, &error) &&
      !Store::load(bytes, FileKind::Dictionary, store, &wlxError)) {
    fprintf(stderr, "zvdtool: %s: not a database or dictionary (%s)\n", argv[2], error.c_str());
    return 1;
  }
  std::string text = writeSource(store);
  if (argc == 5) {
    if (!writeFileSafely(argv[4], text.data(), text.size())) {
      fprintf(stderr, "zvdtool: cannot write %s\n", argv[4]);
      return 1;
    }
  } else {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);  // the same bytes as on other systems
#endif
    fwrite(text.data(), 1, text.size(), stdout);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  if (strcmp(argv[1], "build") == 0) return build(argc, argv);
  if (strcmp(argv[1], "dump") == 0) return dump(argc, argv);
  return usage();
}
