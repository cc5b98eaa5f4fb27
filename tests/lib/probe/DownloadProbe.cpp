// The download code in a module of its own, as the plug-in module holds it,
// for the tests that free the module while a download it gave up is still
// blocked in the system.
#include "HttpDownload.h"
#include "StorageIO_Memory.h"

// Downloads url into a memory stream with the answer's bound answerMs (the
// other bounds as a download has them); DownloadFileToStorage's result.
extern "C" __declspec(dllexport) int ProbeDownload(const char* url, unsigned long answerMs) {
  StorageIO_Memory stream(SIO_DEFAULT_BLOCK);
  if (stream.Open("probe", SIO_MODE_CREATE) < 0) return 0;
  DownloadLimits limits;
  limits.answerMs = answerMs;
  return DownloadFileToStorage(url, &stream, limits);
}
