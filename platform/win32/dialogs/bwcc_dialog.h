#pragma once
// Internal: the "BorDlg" dialog class: the dialog manager's own window procedure over a light
// grey face, which the dialog's static texts and buttons stand on too.
namespace kronvel::bwcc {

bool RegisterBorDlg();

} // namespace kronvel::bwcc
