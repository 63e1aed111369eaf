// qor-standin: the stand-in servers on loopback.
#include <cstdio>

int main(int argc, char** argv) {
    std::puts("qor-standin: no servers yet");
    return 0;
}
