#include <cstdio>
#include <fstream>
#include <string>
int main(int argc, char **argv)
{
    if (argc < 2) return 1;
    for (const char *n : {"rien.wav", "clic.wav", "accueil.wav", "err.wav", "fin.wav", "gagne.wav", "perdu.wav"})
        std::ofstream(std::string(argv[1]) + "/" + n, std::ios::binary);
    return 0;
}
