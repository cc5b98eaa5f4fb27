// Marks the functions and data the plug-in module exports by name (the gw
// functions and the "no value" sentinels). Test programs that link the
// foundation library statically export them too, which does no harm.
#pragma once

#define KERLO_EXPORT __declspec(dllexport)
