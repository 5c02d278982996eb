#include <cstdio>

int main() {
    std::puts("Marlowgate " MARLOWGATE_VERSION);
    return 0;
}
