// The library's interface is reached by name: an outside caller loads
// ZVD129x64.dll and finds every function with GetProcAddress.
#include <gtest/gtest.h>

#include <windows.h>

namespace {
// Every exported function of the library's foundations, by family.
const char* const kExports[] = {
    // calculation settings and basic formulas
    "zvca_setwarningmode", "zvca_setroomdamp", "zvca_msg", "zvca_pdyn", "zvca_ductarea_m2",
    "zvca_linlog_interp", "zvca_loglin_interp", "zvca_LpA", "zvca_endref_A",
    "zvca_check_end_reflection",
    // flow data and product parameters
    "zvca_load_flowdata", "zvca_param_setvalue", "zvca_param_valuetoreal", "zvca_param_valuecmp",
    // pressure drops, fan points, dampers, sound power, throw length
    "zvca_qminqmax", "zvca_floating_dp", "zvca_fan_dp", "zvca_fan_op_check", "zvca_minmaxdptot", "zvca_dptotmin",
    "zvca_dptotmax", "zvca_damper_pos", "zvca_damper_pos_fixed", "zvca_dptot_damperpos", "zvca_lw", "zvca_dlw",
    "zvca_L2_isothermal",
    // product codes and product ids
    "zvd_build_code_ds2", "zvd_build_code_ds", "zvd_build_code_dsw2", "zvd_build_code_dsw",
    "zvd_build_productId_ds2", "zvd_build_productId_ds", "zvd_build_productId_dsw2", "zvd_build_productId_dsw",
    // duct sizes
    "vntds_is_rectangular", "vntds_is_circular", "vntds_copy", "vntds_swap", "vntds_sprintf",
    "vntds_swprintf", "vntds_sscanf", "vntds_swscanf", "vntds_equal_size", "vntds_greater_b_or_h",
    "vntds_dekv", "vntds_dhydr", "vntds_diagonal", "vntds_m2", "vntds_vms",
    // market area and language
    "zvdcore_init", "zvdcore_initw", "zvdcore_set_market_area", "zvdcore_set_user_lng", "zvdcore_wlxFilename",
    "zvdcore_wlxFilenamew", "zvdcore_marketArea", "zvdcore_pcodeAttId", "zvdcore_pdescAttId",
    "zvdcore_weblinkAttId",
    // record access
    "zvdf_charsetId", "zvdf_open_database", "zvdf_open_databasew", "zvdf_copyproductcode",
    "zvdf_copyproductcodew", "zvdf_copyproductdesc", "zvdf_copyproductdescw", "zvdf_copyweblink",
    "zvdf_copyweblinkw", "zvdf_check_shapedata", "zvdf_load_shapedata", "zvdf_load_ductsize",
    "zvdf_load_installationdef",
    // copying and deleting products, id sets
    "zvdf_copy_recs", "zvdf_delete_recs", "zvdidset_init", "zvdidset_reset", "zvdidset_release",
    "zvdidset_set_wildchars", "zvdidset_set_separators", "zvdidset_read", "zvdidset_adjust", "zvdidset_findatt",
    // family member lists
    "zvfm_init", "zvfm_reset", "zvfm_release", "zvfm_is_codeparam_separator", "zvfm_is_member", "zvfm_add",
    "zvfm_read", "zvfm_get", "zvfm_initw", "zvfm_resetw", "zvfm_releasew", "zvfm_is_memberw", "zvfm_addw",
    "zvfm_readw", "zvfm_getw",
    // flow/pressure diagram
    "zvdg_set_parameter", "zvdg_reset_parameters", "zvdg_set_LpA_label", "zvdg_set_damperpos_label",
    "zvdg_set_title", "zvdg_set_dptype", "zvdg_set_xunit", "zvdg_set_yunit", "zvdg_set_xv",
    "zvdg_set_operation_point", "zvdg_set_qvlimits", "zvdg_setcurveresolution", "zvdg_release", "zvdg_resize",
    "zvdg_resize_default", "zvdg_create_drawing_tools", "zvdg_destroy_drawing_tools", "zvdg_initdiagramdata",
    "zvdg_fillsizeLB", "zvdg_update_from_list", "zvdg_fill_parameter_combo", "zvdg_update_parameter_combo",
    "zvdg_draw_diagram", "zvdg_init", "zvdg_init_empty", "zvdg_diagram_proc",
    // throw-length diagram
    "L2dg_init", "L2dg_init_empty", "L2dg_set_parameter", "L2dg_reset_parameters", "L2dg_set_title",
    "L2dg_set_damperpos_label", "L2dg_setcurveresolution", "L2dg_release", "L2dg_resize",
    "L2dg_resize_default", "L2dg_create_drawing_tools", "L2dg_destroy_drawing_tools", "L2dg_diagram_proc",
    "L2dg_initdiagramdata", "L2dg_draw_diagram", "L2dg_fillsizeLB", "L2dg_update_from_list",
    "L2dg_fill_parameter_combo", "L2dg_update_parameter_combo",
    // shape pictures
    "zvdshapepic_init", "zvdshapepic_picproc", "zvdshapepic_draw", "zvdshapepic_set_title", "zvdshapepic_release",
    "zvdshapepic_resize", "zvdshapepic_resize_default", "zvdshapepic_initdata", "zvdshapepic_fillsizeLB",
    "zvdshapepic_update_from_list", "zvdshapepic_create_drawing_tools", "zvdshapepic_destroy_drawing_tools",
    // version
    "zvd129_version_nmb",
};

// A function of the library by name, in its own type.
template <typename Function>
Function Find(HMODULE module, const char* name) {
  // GetProcAddress returns a generic FARPROC; going through void* turns it into the caller's
  // function type, and the result is null when the name is not exported.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The library's own helpers: the plug-in module has gw functions of the same
// names, and the straight-line interpolation is for the library's own use.
const char* const kInternal[] = {
    "gwGmalloc", "gwGrealloc", "gwGfree", "gwerror", "gwarray_init", "gwarray_free", "gwarray_reset",
    "gwarray_append", "gwarray_set", "gwarray_get", "gwtrimlen", "gwtrimlenw", "gwrtrim", "gwrtrimw",
    "gwstrncpytrim", "gwgetsubstring", "gwisnumber", "gwtoupper", "gwline", "gwellipse", "gwselectobject",
    "gwdeleteobject", "gwtextout", "gwcreatefont", "gwmessagebox", "gwinfobox", "gwinfoboxf",
    "gwlistbox_reset", "gwlistbox_addstring", "gwlistbox_setcursel", "gwlistbox_gettext", "gwcombo_reset",
    "gwcombo_addstring", "gwcombo_gettext", "zvca_lin_interp", "gwcurve_init", "gwcurve_first",
    "gwcurve_next", "gwcurve_free", "dgcore_create", "dgcore_draw_frame", "zvca_param_unquote",
    "zvca_param_select_rows", "zvca_param_dp", "zvca_param_dp_remove", "zvca_param_lw", "zvca_param_dlw",
    "zvca_param_throwfactor", "zvca_sound_pair", "zvca_L2_fit", "zvca_L2_param_rows",
    "zvd_code_towide",
};

// Owns one load of the library for a single test: loading by file name follows the normal DLL
// search, and the destructor frees the handle only when the load succeeded.
class Library {
 public:
  // LoadLibraryA gives NULL on failure, and GetLastError then holds the reason that the first test
  // prints.
  Library() : module_(LoadLibraryA("ZVD129x64.dll")) {}
  ~Library() {
    if (module_) FreeLibrary(module_);
  }
  HMODULE get() const { return module_; }

 private:
  HMODULE module_;
};
}  // namespace

// EXPECT instead of ASSERT inside the loop, so one run reports every missing name, not only the
// first.
TEST(ZvdExports, EveryFunctionIsFoundByName) {
  Library library;
  ASSERT_NE(library.get(), nullptr) << GetLastError();
  for (const char* name : kExports) EXPECT_NE(GetProcAddress(library.get(), name), nullptr) << name;
}

// GetProcAddress must give NULL for each helper name, so the library's helpers cannot be confused
// with the plug-in module's gw functions of the same names.
TEST(ZvdExports, UtilityFunctionsStayInside) {
  Library library;
  ASSERT_NE(library.get(), nullptr);
  for (const char* name : kInternal) EXPECT_EQ(GetProcAddress(library.get(), name), nullptr) << name;
}

// The version function answers 129 only when the caller asks for exactly 129; every other number
// given, lower, higher, zero or negative, gets -129.
TEST(ZvdExports, ModuleEntryAndVersion) {
  Library library;
  ASSERT_NE(library.get(), nullptr);
  typedef int (*VersionFunction)(int);
  VersionFunction version = Find<VersionFunction>(library.get(), "zvd129_version_nmb");
  ASSERT_NE(version, nullptr);
  struct Case {
    int expected, result;
  };
  // Each case pairs the number passed in with the answer expected: 128, 0, -129 and 130 all give
  // -129.
  const Case cases[] = {{129, 129}, {128, -129}, {0, -129}, {-129, -129}, {130, -129}};
  for (const Case& c : cases) EXPECT_EQ(version(c.expected), c.result) << c.expected;
}

TEST(ZvdExports, ModuleStateStartsFromItsDefaults) {
  // A fresh load: silent warnings and default market settings.
  Library library;
  ASSERT_NE(library.get(), nullptr);
  // The signatures are taken as given here; a wrong typedef would call the export with the wrong
  // arguments or read the wrong result.
  typedef short (*ShortFunction)();
  typedef short (*MessageFunction)(const char*);
  auto pcode = Find<ShortFunction>(library.get(), "zvdcore_pcodeAttId");
  auto web = Find<ShortFunction>(library.get(), "zvdcore_weblinkAttId");
  auto desc = Find<ShortFunction>(library.get(), "zvdcore_pdescAttId");
  auto msg = Find<MessageFunction>(library.get(), "zvca_msg");
  // All four pointers are checked before any call, since calling a null pointer would crash the
  // test run.
  ASSERT_TRUE(pcode && web && desc && msg);
  // The attribute ids a freshly loaded library reports before any market area or language is set.
  EXPECT_EQ(pcode(), 1562);
  EXPECT_EQ(web(), 8529);
  EXPECT_EQ(desc(), 0);
  // zvca_msg answers 0 while warnings are silent; if it showed a message box, the test would wait
  // on it.
  EXPECT_EQ(msg("silent by default"), 0);  // a box would block this test
}
