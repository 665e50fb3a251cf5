// The four players and their sixteen pieces.
#pragma once

#include <array>
#include <cstddef>

enum class Player { One, Two, Three, Four };

/// In the order of their turns.
inline constexpr std::array Players{Player::One, Player::Two, Player::Three, Player::Four};

constexpr std::size_t Index(Player player) { return static_cast<std::size_t>(player); }

constexpr Player NextPlayer(Player player) { return Players[(Index(player) + 1) % Players.size()]; }

inline constexpr int PiecesPerPlayer = 4;

/// Pieces 1 to 4 are player one's, 5 to 8 player two's, and so on up to 16.
class Piece {
public:
    constexpr explicit Piece(int number) : number_(number) {}

    constexpr int Number() const { return number_; }
    constexpr Player Owner() const { return static_cast<Player>((number_ - 1) / PiecesPerPlayer); }
    /// What the piece, its home square and its goal square are marked with: 1 to 4.
    constexpr int Digit() const { return (number_ - 1) % PiecesPerPlayer + 1; }

    bool operator==(const Piece&) const = default;

private:
    int number_;
};

inline constexpr std::array Pieces{Piece{1},  Piece{2},  Piece{3},  Piece{4},  Piece{5},  Piece{6},
                                   Piece{7},  Piece{8},  Piece{9},  Piece{10}, Piece{11}, Piece{12},
                                   Piece{13}, Piece{14}, Piece{15}, Piece{16}};

constexpr std::size_t Index(Piece piece) { return static_cast<std::size_t>(piece.Number() - 1); }

/// An array that only a Key can index, so that a player is never taken for a piece.
template <class Key, class Value, std::size_t Size>
struct KeyedArray {
    std::array<Value, Size> Values{};

    constexpr Value& operator[](Key key) { return Values[Index(key)]; }
    constexpr const Value& operator[](Key key) const { return Values[Index(key)]; }
    bool operator==(const KeyedArray&) const = default;
};

template <class Value>
using PerPlayer = KeyedArray<Player, Value, Players.size()>;

template <class Value>
using PerPiece = KeyedArray<Piece, Value, Pieces.size()>;
