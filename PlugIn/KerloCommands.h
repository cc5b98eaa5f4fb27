// The plug-in's AutoCAD commands: run functions without arguments or result,
// registered by the module entry under their own names.
#pragma once

// "KerloAddModule": the hood dialog, then the hood's block placed where the
// user points, with its record.
void KerloAddModule();

// "KerloExportProject": picked products written into a project file.
void KerloExportProject();
