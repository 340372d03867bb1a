# Tests of the bar and its dialogs.
