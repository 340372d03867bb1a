#pragma once
// Files for the settings record. Every failure is a DOS error number, so that a report and an
// exit code mean the same everywhere: 2 not found, 3 no such directory (or links that lead round
// in a loop), 4 too many open files, 5 access denied, 6 bad handle, 8 no memory, 100 a short
// read, 101 a short write or a full disk; any other system error passes through as its own
// number. Each operation gives 0 when it succeeds.
#include <cstddef>
#include <string>

namespace kronvel {

using FileHandle = int;

// The name as found in the current directory, else in the ";"-separated directories; empty
// when not found. A directory of that name does not count.
std::string FindFile(const std::string& name, const std::string& directories);

int OpenFile(const std::string& name, FileHandle& file);   // reading and writing
int CreateFile(const std::string& name, FileHandle& file); // creates or truncates
// One request; `transferred` tells how many bytes went. A short transfer is no error here.
int ReadFile(FileHandle file, void* buffer, std::size_t count, std::size_t& transferred);
int WriteFile(FileHandle file, const void* buffer, std::size_t count, std::size_t& transferred);
int FlushFile(FileHandle file); // to the disk
int CloseFile(FileHandle file);

// In `file`, the file that `name` stands for once every link on the way has been followed:
// `name` itself when it is no link. A link may point at a file that does not exist yet; `file`
// then names where it would be. 3 when the links lead round in a loop.
int ResolveLinks(const std::string& name, std::string& file);
// 0 when the file may be written (or does not exist), 5 when it is read-only or a directory.
int CheckWritable(const std::string& name);
// A new empty file for reading and writing in the directory of `beside`, which a save cut short
// at any moment leaves nowhere: it has no name there until it takes `beside`'s place, or one of
// its own making that the system removes with the program that made it; nothing that was there
// is touched. 5 when the directory takes no new file, 2 when it does not exist.
int CreateFileBeside(const std::string& beside, FileHandle& file);
// The permission bits of `from` given to the new file `to`; 0 when `from` does not exist.
int CopyPermissions(const std::string& from, FileHandle to);
// The new file takes the place of `target` in one step, so that whoever opens `target` finds the
// old file whole or the new one whole; `target` need not exist. The file stays open, to be
// closed. On an error both stay as they were; 5 when `target` is a directory.
int ReplaceFileWith(const std::string& target, FileHandle replacement);
// A new file that took no file's place, closed: nothing of it stays.
void DiscardFile(FileHandle file);
// The new files beside `beside` that saves cut short left, and that no save uses now, removed.
void RemoveLeftoversBeside(const std::string& beside);

} // namespace kronvel
