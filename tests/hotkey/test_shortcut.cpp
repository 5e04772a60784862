// SPDX-License-Identifier: GPL-3.0-or-later
// The hot key's text as the settings store keeps it: read, checked and written back in one
// form, and spelt for X11, the desktop portal and GNOME.
#include <QTest>

#include <X11/keysym.h>
#include <hotkey/shortcut.h>

// Feeds hot key texts to Shortcut::parse and compares the outcome with a table. A text is either
// refused for one stated reason or yields a chord, which is then spelt in four ways: the stored
// text, an X11 keysym, a portal trigger and a GTK accelerator. The stored text is parsed once
// more, so that saving and loading settings cannot change the key. A last test pins the default
// chord.
Q_DECLARE_METATYPE(Shortcut::Refusal)

class TestShortcut : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Shortcut::Refusal>("refusal");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<uint>("keysym");
        QTest::addColumn<QString>("portal");
        QTest::addColumn<QString>("gtk");

        using R = Shortcut::Refusal;
        // The plain case: the same chord has three spellings, and the keysym names the key alone,
        // without its modifiers.
        QTest::newRow("default") << "Ctrl+Shift+5" << R::None << "Ctrl+Shift+5" << uint(XK_5)
                                 << "CTRL+SHIFT+5"
                                 << "<Control><Shift>5";
        // Modifiers typed in another order are stored as Ctrl, Alt, Shift. The letter is stored as
        // a capital, while the keysym and the other two spellings use the small one.
        QTest::newRow("modifier order") << "Shift+Alt+Ctrl+p" << R::None << "Ctrl+Alt+Shift+P"
                                        << uint(XK_p) << "CTRL+ALT+SHIFT+p"
                                        << "<Control><Alt><Shift>p";
        QTest::newRow("lower case, blanks")
            << "  ctrl+alt+p " << R::None << "Ctrl+Alt+P" << uint(XK_p) << "CTRL+ALT+p"
            << "<Control><Alt>p";
        // Meta comes first in the stored text but after Shift in the other two, where it is called
        // LOGO and Super.
        QTest::newRow("super") << "Meta+Shift+S" << R::None << "Meta+Shift+S" << uint(XK_s)
                               << "SHIFT+LOGO+s"
                               << "<Shift><Super>s";
        QTest::newRow("print alone") << "Print" << R::None << "Print" << uint(XK_Print) << "Print"
                                     << "Print";
        QTest::newRow("shifted print")
            << "Shift+Print" << R::None << "Shift+Print" << uint(XK_Print) << "SHIFT+Print"
            << "<Shift>Print";
        QTest::newRow("function key alone") << "F12" << R::None << "F12" << uint(XK_F12) << "F12"
                                            << "F12";
        // Num is written like a modifier but selects another key: the result is KP_5, not 5 with
        // something held down.
        QTest::newRow("keypad five")
            << "Ctrl+Num+5" << R::None << "Ctrl+Num+5" << uint(XK_KP_5) << "CTRL+KP_5"
            << "<Control>KP_5";
        // The first plus after Num separates and the last one is the key, so splitting the text at
        // every plus would lose it.
        QTest::newRow("keypad plus")
            << "Alt+Num++" << R::None << "Alt+Num++" << uint(XK_KP_Add) << "ALT+KP_Add"
            << "<Alt>KP_Add";
        // Shift stays in the chord even though the symbol itself may need Shift to be typed.
        QTest::newRow("symbol") << "Ctrl+Shift+%" << R::None << "Ctrl+Shift+%" << uint(XK_percent)
                                << "CTRL+SHIFT+percent"
                                << "<Control><Shift>percent";
        QTest::newRow("arrow") << "Ctrl+Alt+Left" << R::None << "Ctrl+Alt+Left" << uint(XK_Left)
                               << "CTRL+ALT+Left"
                               << "<Control><Alt>Left";
        QTest::newRow("lone letter") << "p" << R::NeedsModifier << "" << 0u << ""
                                     << "";
        // Shift+P still types a letter, so Shift alone does not satisfy the need for a modifier,
        // though it is accepted with Print.
        QTest::newRow("shift is no modifier here")
            << "Shift+P" << R::NeedsModifier << "" << 0u << ""
            << "";
        QTest::newRow("lone keypad key") << "Num+5" << R::NeedsModifier << "" << 0u << ""
                                         << "";
        QTest::newRow("lone space") << "Space" << R::NeedsModifier << "" << 0u << ""
                                    << "";
        QTest::newRow("empty") << "" << R::Empty << "" << 0u << ""
                               << "";
        // Blanks count as no text at all, which gives Empty and not Unreadable.
        QTest::newRow("blank") << "   " << R::Empty << "" << 0u << ""
                               << "";
        QTest::newRow("unknown key") << "Ctrl+Banana" << R::Unreadable << "" << 0u << ""
                                     << "";
        QTest::newRow("modifier alone") << "Ctrl" << R::Unreadable << "" << 0u << ""
                                        << "";
        // A key sequence may hold several chords after one another; a hot key is a single one, so
        // this gets a refusal of its own.
        QTest::newRow("two chords") << "Ctrl+K, Ctrl+P" << R::SeveralChords << "" << 0u << ""
                                    << "";
        QTest::newRow("garbage") << "\x01\x02===" << R::Unreadable << "" << 0u << ""
                                 << "";
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(Shortcut::Refusal, refusal);
        QFETCH(QString, stored);
        QFETCH(uint, keysym);
        QFETCH(QString, portal);
        QFETCH(QString, gtk);

        const Shortcut::Choice choice = Shortcut::parse(text);
        QCOMPARE(choice.refusal, refusal);
        // A chord is present exactly when nothing was refused, so callers may test either.
        QCOMPARE(choice.chord.has_value(), refusal == Shortcut::Refusal::None);
        // Refused rows end here; their blank columns are only fillers.
        if (!choice.chord)
            return;
        QCOMPARE(Shortcut::portableText(*choice.chord), stored);
        QCOMPARE(Shortcut::keysym(*choice.chord), keysym);
        QCOMPARE(Shortcut::portalTrigger(*choice.chord), portal);
        QCOMPARE(Shortcut::gtkAccelerator(*choice.chord), gtk);
        // What is stored reads back as the same chord.
        QCOMPARE(Shortcut::parse(stored).chord, choice.chord);
    }

    void defaultIsCtrlShift5()
    {
        QCOMPARE(Shortcut::portableText(Shortcut::kDefaultCapture), QStringLiteral("Ctrl+Shift+5"));
    }
};

QTEST_GUILESS_MAIN(TestShortcut)
#include "test_shortcut.moc"
