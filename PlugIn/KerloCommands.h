// The plug-in's AutoCAD commands: run functions without arguments or result,
// registered by the module entry under their own names.
#pragma once

// "KerloAddModule": the hood dialog, then the hood's block placed where the
// user points, with its record.
void KerloAddModule();

// "KerloAddSupply" and "KerloAddExhaust": the device dialog (supply or
// extract), the height under a ventilated ceiling, the device's block placed
// where the user points, and its label when its product has one.
void KerloAddSupply();
void KerloAddExhaust();

// "KerloAddLight": the light dialog, the light's height, its block placed
// where the user points, and its product id as label.
void KerloAddLight();

// "KerloAddInfo": the summary of picked products placed as an information text.
void KerloAddInfo();

// "KerloEdit": a placed product re-opened in its dialog and rebuilt in place.
void KerloEdit();

// "KerloExportProject": picked products written into a project file.
void KerloExportProject();

// "KerloImportProject": after the host check, a project file's blocks
// imported into the host product's project.
void KerloImportProject();
