#pragma once

#include "AboutDlg.h"
#include "ResultDialogs.h"
#include "RulesDlg.h"
#include "VideoDlg.h"
#include "ZolvForm.h"

// The program's seven windows, created together at start-up; all but the
// main window stay hidden until shown modally.
struct TProgram {
    TZolvForm ZolvForm;
    TVideoDlg VideoDlg{&ZolvForm};
    TRulesDlg RulesDlg;
    TAboutDlg AboutDlg;
    TRedF RedF;
    TBlueF BlueF;
    TBlueRed BlueRed;

    TProgram() { ZolvForm.Dialogs = {&VideoDlg, &RulesDlg, &AboutDlg, &RedF, &BlueF, &BlueRed}; }
};
