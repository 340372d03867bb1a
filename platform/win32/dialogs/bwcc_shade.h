#pragma once
// Internal: the "BorShade" decorations: an engraved group box with its caption (BSS_GROUP), and
// engraved horizontal (BSS_HDIP) and vertical (BSS_VDIP) divider lines. They draw only their
// lines over the dialog's face, and clicks go through them to what lies below.
namespace kronvel::bwcc {

bool RegisterBorShade();

} // namespace kronvel::bwcc
