#include <cstdio>

int main() {
    std::fputs("kronvel: the bar is not built yet\n", stderr);
    return 1;
}
