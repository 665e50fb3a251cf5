#pragma once

#include "table/held_key_filter.h"
#include "table/roll.h"
#include "table/table.h"

#include <QWidget>

#include <array>

class Image;
class RollButton;

/// The game's one window: it holds the controls and passes their clicks to the rules.
class Form1 final : public QWidget, public Table {
public:
    using PieceRule = void (*)(Table&, Piece);

    explicit Form1(PieceRule pieceClick);

    /// Runs StartUp, with its two message boxes, and then shows the window.
    void Load();

    Square PlaceOf(Piece piece) const override;
    void Place(Piece piece, Square square) override;
    void ShowDieFace(int pips) override;
    void GiveTurnTo(Player player) override;
    void ShowMessage(const char* text) override;

private:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    const QWidget* ControlUnder(const QMouseEvent& event) const;

    void AddPlayerLabels();
    void AddRollButton(Player player);
    Image* AddPicture(int number, const QString& file, Square square);

    PieceRule pieceClick_;
    HeldKeyFilter heldKeyFilter_;
    Generator generator_;
    PerPlayer<RollButton*> rollButtons_;
    PerPiece<Image*> pieces_;
    std::array<Image*, Six> dieFaces_{};
    const QWidget* pressed_ = nullptr;
};
