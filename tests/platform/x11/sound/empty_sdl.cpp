// A library that goes by SDL's name and has none of its functions. Found first by the wave
// player, it stands for an SDL that is there but cannot be used.
