/* The resource module needs one function of its own to be a DLL. */
__declspec(dllexport) int PDialogTestResourcesVersion(void) { return 1; }
