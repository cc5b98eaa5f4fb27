// Ids of the dialog tests' template (PDialogTestResources.rc): one control of
// every kind the dialog framework binds.
#pragma once

#define IDD_PDIALOG_TEST 901

#define IDC_TEST_STATIC 1001
#define IDC_TEST_EDIT 1002
#define IDC_TEST_COMBO 1003
#define IDC_TEST_LIST 1004
#define IDC_TEST_BUTTON 1005
#define IDC_TEST_CHECK 1006
#define IDC_TEST_RADIO_A 1007
#define IDC_TEST_RADIO_B 1008
#define IDC_TEST_DATE 1009
#define IDC_TEST_IMAGE_BITMAP 1010
#define IDC_TEST_IMAGE_ICON 1011
#define IDC_TEST_BUTTON_BITMAP 1012
#define IDC_TEST_BUTTON_ICON 1013
#define IDC_TEST_IMAGE_FRAME 1014
#define IDC_TEST_CLOSE 8  // IDCLOSE: ends the dialog like Cancel

// Resource names of the test images.
#define TEST_BITMAP_NAME "TESTBITMAP"
#define TEST_ICON_NAME "TESTICON"
