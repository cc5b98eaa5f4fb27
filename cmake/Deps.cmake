# Third-party libraries built for the target by scripts/setup.sh.
set(KERLO_DEPS_PREFIX "${CMAKE_SOURCE_DIR}/build/deps/prefix" CACHE PATH
    "prefix holding TinyXML, minizip and GoogleTest built for the target")
list(APPEND CMAKE_PREFIX_PATH ${KERLO_DEPS_PREFIX})
list(APPEND CMAKE_FIND_ROOT_PATH ${KERLO_DEPS_PREFIX})

find_package(GTest CONFIG REQUIRED)
# zlib linked statically: the modules must not need zlib1.dll beside them.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

add_library(tinyxml STATIC IMPORTED GLOBAL)
set_target_properties(tinyxml PROPERTIES
  IMPORTED_LOCATION ${KERLO_DEPS_PREFIX}/lib/libtinyxml.a
  INTERFACE_INCLUDE_DIRECTORIES ${KERLO_DEPS_PREFIX}/include
  INTERFACE_COMPILE_DEFINITIONS TIXML_USE_STL)

add_library(minizip STATIC IMPORTED GLOBAL)
set_target_properties(minizip PROPERTIES
  IMPORTED_LOCATION ${KERLO_DEPS_PREFIX}/lib/libminizip.a
  INTERFACE_INCLUDE_DIRECTORIES ${KERLO_DEPS_PREFIX}/include/minizip
  INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
