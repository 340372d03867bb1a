// A library that goes by SDL's name and has none of its functions. Loaded before the platform
// asks for SDL, it stands for an SDL that is there but cannot be used.
