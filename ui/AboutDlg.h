/*
 * Declares the about box as a platform form with its controls as public members.
 */
#pragma once

#include "Controls.h"
#include "Form.h"

// The about box.
class TAboutDlg : public platform::TForm {
public:
    TAboutDlg();

    // The pointers have no value until the constructor assigns them.
    platform::TLabel* Label1;
    platform::TLabel* Label2;
    platform::TLabel* Label3;
    platform::TBevel* Bevel1;
    platform::TLabel* Notice;
    platform::TButton* OKBtn;
};
