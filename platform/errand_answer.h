#pragma once
// Internal: what an errand's process (native::StartErrandProcess) does with its question: makes
// the calls of the errand in it and gives the answer to send back. Both cross between the
// processes framed: their length, a colon, then their text.
#include <string>

namespace kronvel {

std::string AnswerErrand(const std::string& question);

std::string Framed(const std::string& text);
// True once `received` holds a whole framed text, which then goes to `text`.
bool Unframed(const std::string& received, std::string& text);

} // namespace kronvel
