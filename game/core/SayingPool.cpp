/*
 * Builds a weighted pool from a table of texts, row by row.
 */
#include "game/core/SayingPool.h"

SayingPool Sayings(std::initializer_list<Saying> sayings) {
    SayingPool pool;
    for (const Saying& saying : sayings)
        pool.Add(saying.text, saying.weight);
    return pool;
}
