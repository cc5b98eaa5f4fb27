/*
 * Both downloads hand RunBoundedDownload a sink that stores each piece of the body. DownloadFile
 * writes into a file it creates and prints a message for each failure class. DownloadFileToStorage
 * writes into a stream and reduces every failure to -100.
 */
#include "HttpDownload.h"

#include "AcadPrintf.h"
#include "BoundedDownload.h"
#include "HttpBody.h"
#include "HttpRequest.h"
#include "KernelHandle.h"
#include "PluginTitle.h"
#include "StorageIO.h"

namespace {

const char* OpenFailureText(int rc) {
  switch (rc) {
    case HTTP_REQUEST_NO_CONNECTION:
      return "There is no connection to internet";
    case HTTP_REQUEST_NO_INTERNET:
      return "Can't establish connection to internet";
    default:
      return "Can't open file from internet";
  }
}

bool IsOpenFailure(int rc) {
  return rc == HTTP_REQUEST_NO_CONNECTION || rc == HTTP_REQUEST_NO_INTERNET || rc == HTTP_REQUEST_NOT_OPENED;
}

int Fail(const char* text, int rc) {
  AcadPrintf("%s: Error DownloadFile: %s\n", KERLO_PLUGIN_TITLE, text);
  return rc;
}

// Drops what was written of a body that is too large to keep.
void Empty(HANDLE file) {
  // Moving back to the start and setting the end there cuts the file to zero bytes.
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  SetEndOfFile(file);
}

}  // namespace

int DownloadFile(const char* url, const char* fileName, const DownloadLimits& limits) {
  if (!url) return Fail("Wrong parameter Url == NULL\n", -1);
  if (!fileName) return Fail("Wrong parameter SaveFileName == NULL\n", -1);

  // CREATE_ALWAYS empties an existing file, and share mode 0 keeps others out while the download
  // runs.
  KernelHandle file(CreateFileA(fileName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return Fail("Can't create file", -1);

  // Written on the download's thread, and only until it returns here.
  const HANDLE target = file.Get();
  // A non-zero return from the sink stops the body read and comes back as rc, so -5 and -6 here
  // mean a failed or short write.
  int rc = RunBoundedDownload(url, limits, [target](const char* data, DWORD size) {
    DWORD written = 0;
    if (!WriteFile(target, data, size, &written, nullptr)) return -5;
    if (written != size) return -6;
    return 0;
  });
  // Order matters: open failures and write failures keep their own codes. Any other result that is
  // not done, such as a given-up transfer, becomes -100 after a too-large file has been emptied.
  if (IsOpenFailure(rc)) return Fail(OpenFailureText(rc), rc);
  if (rc == -5 || rc == -6) return Fail("Can't write to file", rc);
  if (rc == HTTP_BODY_TOO_LARGE) Empty(file.Get());
  if (rc != HTTP_BODY_DONE) {
    AcadPrintf("%s: Error downloading file\n", KERLO_PLUGIN_TITLE);
    return HTTP_BODY_FAILED;
  }
  return HTTP_BODY_DONE;
}

int DownloadFileToStorage(const char* url, StorageIO* stream, const DownloadLimits& limits) {
  if (!url || !stream) return HTTP_BODY_FAILED;
  int rc = RunBoundedDownload(url, limits, [stream](const char* data, DWORD size) {
    // size is at most one read chunk (1024 bytes), so the cast to int keeps its value.
    int written = stream->Write(data, static_cast<int>(size));
    return written == static_cast<int>(size) ? 0 : HTTP_BODY_FAILED;
  });
  return rc == HTTP_BODY_DONE ? HTTP_BODY_DONE : HTTP_BODY_FAILED;
}
