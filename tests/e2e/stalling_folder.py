#!/usr/bin/python3
"""A folder that stops answering, as a share that sleeps does: SOURCE's files, read-only, at
MOUNT, where every look-up, listing, open and read waits while the file FLAG exists, and every
open and read while FLAG.opens does. Only the mount's own root answers all the while. Lets go of
the mount when its starter ends.

  stalling_folder.py SOURCE MOUNT FLAG
"""
import os
import subprocess
import sys
import threading
import time

from fusepy import FUSE, FuseOSError, Operations

SOURCE, MOUNT, FLAG = sys.argv[1:4]


def answer(flag=FLAG):
    while os.path.exists(flag):
        time.sleep(0.02)


def answer_opens():
    answer()
    answer(FLAG + ".opens")


class StallingFolder(Operations):
    def _path(self, path):
        return os.path.join(SOURCE, path.lstrip("/"))

    def getattr(self, path, fh=None):
        if path != "/":
            answer()
        try:
            status = os.lstat(self._path(path))
        except OSError as error:
            raise FuseOSError(error.errno)
        return {key: getattr(status, key) for key in (
            "st_mode", "st_size", "st_uid", "st_gid", "st_nlink",
            "st_atime", "st_mtime", "st_ctime")}

    def access(self, path, mode):
        answer()
        return 0

    def readdir(self, path, fh):
        answer()
        return [".", ".."] + sorted(os.listdir(self._path(path)))

    def open(self, path, flags):
        answer_opens()
        return os.open(self._path(path), os.O_RDONLY)

    def read(self, path, size, offset, fh):
        answer_opens()
        return os.pread(fh, size, offset)

    def release(self, path, fh):
        os.close(fh)
        return 0


def watch_starter(starter):
    while os.getppid() == starter:
        time.sleep(0.5)
    subprocess.run(["fusermount3", "-u", "-z", MOUNT], check=False)
    os._exit(0)


threading.Thread(target=watch_starter, args=(os.getppid(),), daemon=True).start()
FUSE(StallingFolder(), MOUNT, foreground=True, ro=True,
     attr_timeout=0, entry_timeout=0, negative_timeout=0)
