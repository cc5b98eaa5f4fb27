// Addresses of the maker's update service: the index of its databases and the
// download of one database file. The base address (scheme and host) is a
// setting; it must be https, or plain http to a loopback address.
#pragma once

#include <string>

// True for "https://<host>..." and for "http://" to 127.x.x.x, localhost or
// [::1]; false for anything else (other schemes, user names, no host).
bool IsAcceptedServiceAddress(const std::string& base);

// base + "/CheckForUpdates.ashx?ProductType=Database&Platform=Autocad".
std::string DatabaseIndexUrl(const std::string& base);
// base + "/downloadPublicFiles.ashx?file=<name>&type=db_for_AC", the name
// percent-encoded.
std::string DatabaseFileUrl(const std::string& base, const std::string& name);

// Every byte outside A-Z a-z 0-9 - . _ ~ as "%XX" (upper-case hexadecimal).
std::string PercentEncode(const std::string& text);

// A name from the index that may name our download: it fits a 260-byte field
// and holds no control characters and none of \ / : * ? " < > |.
bool IsAcceptableIndexName(const std::string& name);
