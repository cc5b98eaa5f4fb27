# The portable core's sources, for the library build and the native zvdtool alike.
set(VELMO_CORE_FILES Crc32.cpp Key.cpp KeyIndex.cpp Layout.cpp Record.cpp SourceReader.cpp SourceWriter.cpp
    Store.cpp)
