#include <cstdio>

int main() {
    std::puts("vindel");
    return 0;
}
