// Every kind of dialog control binding.
#pragma once
#include "PDialogControl.h"
#include "PDialogControlButton.h"
#include "PDialogControlDate.h"
#include "PDialogControlImage.h"
#include "PDialogControlList.h"
#include "PDialogControlText.h"
