#pragma once
// Internal to the wave player: the sound of a wave file (RIFF WAVE, its extensible form, or RF64),
// read and decoded by the sound file library a piece at a time while it plays, so that a file of
// any size takes only a few pieces of memory.
#include "platform/x11/wave_player/wave_sound.h"

#include <memory>
#include <string>

namespace kronvel {

enum class WaveFileProblem { None, NoFile, NotAWave };

// The sound, once the file has opened as a plain file and its header, its format and the first
// piece of its samples have decoded; none, with the reason in `problem`, when the file is no wave
// that can be played: unreadable, malformed, of a coding that the library does not decode, with
// more channels than a device takes, or without channels, rate or samples. A file cut short, or
// one whose sizes say "still being written", plays the samples that it holds. A path that names
// no plain file (a directory, a pipe) is no file, and is never waited on.
std::unique_ptr<WaveSound> OpenWaveFile(const std::string& name, WaveFileProblem& problem);

} // namespace kronvel
