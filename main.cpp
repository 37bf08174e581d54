/*
 * Entry point: hands the command line to EjecutarKolmo and returns its result.
 */
#include "shell/Principal.h"

int main(int argc, char* argv[])
{
    return EjecutarKolmo(argc, argv);
}
