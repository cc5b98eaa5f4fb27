// What the plug-in module exports by name: AutoCAD's entry points, the block
// and layer functions, the gw functions and sentinels, and the statistics
// library's class members that its client modules provide.
#include <gtest/gtest.h>

#include <windows.h>

TEST(ModuleExports, NamesOthersLinkAgainstAreExported) {
  HMODULE module = LoadLibraryA("Kerlo_R25_x64.arx");
  ASSERT_NE(module, nullptr) << GetLastError();
  const char* names[] = {
      "acrxEntryPoint", "acrxGetApiVersion",
      "_Z20block_build_from_a2dPKcS0_S0_S0_S0_PK8fk_model",
      "_Z20block_insertblockrefPKcS0_bRK11AcGePoint3dbdd",
      "_Z22block_get_free_blknamePKcPc",
      "_Z12layer_createPKci",
      "gwGmalloc", "gwGrealloc", "gwGfree", "gwgetsubstring",
      "NULLBYTE", "NULLSHORT", "NULLLONG", "NULLFLOAT", "NULLDOUBLE",
      "_ZN10PluginStatC1Ev", "_ZN10PluginStatC1ERKS_", "_ZN10PluginStatC1EOS_", "_ZN10PluginStataSERKS_",
      "_ZN10PluginStataSEOS_", "_ZN10PluginStatD1Ev", "_ZN31TarnvikPluginsStatisticsWrapperaSERKS_",
  };
  for (const char* name : names) EXPECT_NE(GetProcAddress(module, name), nullptr) << name;
  // Internal helpers stay inside.
  EXPECT_EQ(GetProcAddress(module, "_Z14layer_get_namePci12AcDbObjectId"), nullptr);
  FreeLibrary(module);
}
