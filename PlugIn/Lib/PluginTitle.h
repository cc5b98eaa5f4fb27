// The plug-in's title, put before the error lines it prints on the command line.
#pragma once

#define KERLO_PLUGIN_TITLE "Kerlo Tarnvik plugin"
