// The page's side of the window: small functions that the window calls to make and change its
// elements, and the events that call back into it. What a press does, what the captions say and
// when the error box opens is the window's; only how the page shows them is here.
mergeInto(LibraryManager.library, {
  $Page: {
    Form: null,
    // An arrow held down pages on as a desktop button does: after a pause, then at a key
    // repeat's rate.
    HoldDelay: 800,
    HoldInterval: 1000 / 30,
    // A press waiting for the wait cursor to be painted.
    Pressing: false,
    // The designed client area, and how many times its size the window is drawn.
    ClientWidth: 0,
    ClientHeight: 0,
    Scale: 1,
    // On a touch screen the window fills the screen, this far from its edges at least, and no
    // more than twice its designed size, past which it would only look coarse.
    Margin: 8,
    MostScale: 2,
    // The viewport the window was last fitted to.
    FittedWidth: 0,
    FittedHeight: 0,
    Touch: null,
    // The visual viewport's height and zoom, as last seen.
    Seen: null,
    // Each arrow's canvas, with the rows of its glyph.
    Glyphs: [],
    // Each entry, with its designed font.
    Entries: [],
    // The least size of an entry's text that a tap on it leaves unzoomed on iOS.
    TapZoomPixels: 16,

    Element: function(NamePointer) {
      return document.getElementById(UTF8ToString(NamePointer));
    },

    // The largest size at which the window fits the screen of a phone or a tablet; on a desktop,
    // its designed size, which the browser's zoom enlarges. The layout viewport is measured,
    // which neither a pinch nor the on-screen keyboard resizes.
    Fit: function() {
      var Root = document.documentElement;
      var Width = Root.clientWidth;
      var Height = Root.clientHeight;
      // Where the keyboard shortens the page instead of covering it, the window keeps its size
      // rather than shrink away from the finger that types.
      var Typing = document.activeElement && document.activeElement.tagName === 'INPUT';
      if (Typing && Width === Page.FittedWidth && Height < Page.FittedHeight) {
        return;
      }
      Page.FittedWidth = Width;
      Page.FittedHeight = Height;
      var Scale = 1;
      if (Page.Touch.matches) {
        Scale = Math.min(Page.MostScale, (Width - 2 * Page.Margin) / Page.ClientWidth,
                         (Height - 2 * Page.Margin) / Page.ClientHeight);
      }
      Page.Scale = Scale;
      Page.Form.style.setProperty('--Scale', Scale);
      Page.Glyphs.forEach(Page.DrawGlyph);
      Page.Entries.forEach(Page.FitEntry);
    },

    // iOS zooms the page onto an entry as a tap gives it the focus, when the entry's text, as
    // laid out, is smaller than TapZoomPixels; a transform does not count. So on a touch screen
    // an entry drawn smaller is laid out --Larger times larger, its text at TapZoomPixels, and a
    // transform scales it back to its drawn look (see .Edit.Enlarged): measured as any other
    // control, and a pinch still zooms.
    FitEntry: function(Entry) {
      var Larger = 1;
      if (Page.Touch.matches && Entry.FontPixels * Page.Scale < Page.TapZoomPixels) {
        // Rounded up, so that the product never falls a hair under the least size.
        var Pixels = Math.ceil(Page.TapZoomPixels / Page.Scale * 100) / 100;
        Larger = Pixels / Entry.FontPixels;
      }
      Entry.Input.style.setProperty('--Larger', Larger);
      Entry.Input.classList.toggle('Enlarged', Larger > 1);
    },

    // A glyph of 16 by 16 pixels, drawn as large as the window on the screen's own pixels: each
    // of its pixels a block of whole device pixels, which no resampling blurs.
    DrawGlyph: function(Glyph) {
      var Canvas = Glyph.Canvas;
      var DevicePixels = Page.Scale * devicePixelRatio;
      var Drawn = Math.round(16 * DevicePixels);
      Canvas.style.width = Canvas.style.height = Drawn / devicePixelRatio + 'px';
      // Drawn on fewer pixels than it has, it keeps them all and lets the browser shrink it.
      var Size = Math.max(16, Drawn);
      if (Canvas.width === Size) {
        return;
      }
      Canvas.width = Canvas.height = Size;
      function Edge(At) {
        return Math.round(At * Size / 16);
      }
      var Context = Canvas.getContext('2d');
      var Colours = {'#': '#000000', 'r': '#ff0000'};
      for (var At = 0; At < Glyph.Pixels.length; ++At) {
        if (Colours[Glyph.Pixels[At]]) {
          var Column = At % 16;
          var Row = Math.floor(At / 16);
          Context.fillStyle = Colours[Glyph.Pixels[At]];
          Context.fillRect(Edge(Column), Edge(Row), Edge(Column + 1) - Edge(Column),
                           Edge(Row + 1) - Edge(Row));
        }
      }
    },

    Colour: function(Value) {
      return '#' + Value.toString(16).padStart(6, '0');
    },

    // A press of a button. A press may run a search, which runs in one piece, and the page is
    // not painted again until it ends: where a mouse points, the press waits for the page to
    // paint the wait cursor first. No cursor shows under a finger, nor on a touch screen: a
    // tap, or any press there, goes on at once, a frame sooner.
    Press: function(Control, PointerType) {
      if (Page.Pressing) {
        return;
      }
      if (PointerType === 'touch' || Page.Touch.matches) {
        Page.Pass(Control);
        return;
      }
      Page.Pressing = true;
      _PageSetWaitCursor(true);
      requestAnimationFrame(function() {
        setTimeout(function() {
          Page.Pass(Control);
          _PageSetWaitCursor(false);
          Page.Pressing = false;
        }, 0);
      });
    },

    Pass: function(Control) {
      _PageClick(Control);
      if (Page.Touch.matches) {
        Page.RevealWork();
      }
    },

    // Pages once per click, and on by itself while the mouse, a finger, Space or Enter holds
    // the arrow down; one more page as it is let go.
    Arrow: function(Button, Click, Home, End) {
      var Timer = null;
      var Holding = false;
      function Stop() {
        clearTimeout(Timer);
        clearInterval(Timer);
        Timer = null;
        var Held = Holding;
        Holding = false;
        return Held;
      }
      function Start() {
        Stop();
        Holding = true;
        Timer = setTimeout(function() {
          Timer = setInterval(Click, Page.HoldInterval);
        }, Page.HoldDelay);
      }
      Button.addEventListener('pointerdown', function(Event) {
        if (Event.button === 0) {
          Start();
        }
      });
      Button.addEventListener('pointerup', function() {
        if (Stop()) {
          Click();
        }
      });
      ['pointerleave', 'pointercancel', 'blur'].forEach(function(Name) {
        Button.addEventListener(Name, Stop);
      });
      // A long touch would otherwise open the browser's menu over the button.
      Button.addEventListener('contextmenu', function(Event) {
        Event.preventDefault();
      });
      Button.addEventListener('keydown', function(Event) {
        if (Event.key === ' ' || Event.key === 'Enter') {
          Event.preventDefault();
          if (!Event.repeat) {
            Start();
          }
        } else if (Event.key === 'Home' || Event.key === 'End') {
          Event.preventDefault();
          (Event.key === 'Home' ? Home : End)();
        }
      });
      Button.addEventListener('keyup', function(Event) {
        if ((Event.key === ' ' || Event.key === 'Enter') && Stop()) {
          Event.preventDefault();
          Click();
        }
      });
      // A press with neither pointer nor key: a screen reader's.
      Button.addEventListener('click', function(Event) {
        if (Event.detail === 0 && !Holding) {
          Click();
        }
      });
    },

    // On a touch screen, the on-screen keyboard covers the bottom of the page as it opens: the
    // entry typed in is brought above it. A pinch, which changes the zoom, is left alone.
    KeepEntryInView: function() {
      var Seen = visualViewport;
      var Last = Page.Seen;
      Page.Seen = {Height: Seen.height, Scale: Seen.scale};
      var Entry = document.activeElement;
      if (Page.Touch.matches && Last && Seen.scale === Last.Scale && Seen.height < Last.Height &&
          Entry.tagName === 'INPUT') {
        Entry.scrollIntoView({block: 'nearest', inline: 'nearest'});
      }
    },

    // After « Calculer » on a touch screen, the record and the counter on show, above the
    // keyboard that may still be open: the lower first, so that the upper wins if both do not fit.
    RevealWork: function() {
      var Shown = Array.from(Page.Form.querySelectorAll('[aria-live]'));
      Shown.sort(function(One, Other) {
        return Other.getBoundingClientRect().bottom - One.getBoundingClientRect().bottom;
      });
      Shown.forEach(function(Label) {
        Label.scrollIntoView({block: 'nearest', inline: 'nearest'});
      });
    },

    // An entry keeps no NUL and no half of a character outside the basic plane, as a typed or
    // pasted text may bring; the element's own limit counts UTF-16 units.
    Entry: function(Input) {
      Input.addEventListener('input', function() {
        var Kept = Input.value.replace(
            /\0|[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '');
        if (Kept !== Input.value) {
          var Cursor = Input.selectionStart - (Input.value.length - Kept.length);
          Input.value = Kept;
          Input.setSelectionRange(Cursor, Cursor);
        }
      });
    },

    // A browser leaves out of the copy the line feed that ends a label's text: a record's last
    // step keeps it, as each step's line does.
    CopyLines: function(Event) {
      var Selection = getSelection();
      var Record = Event.currentTarget;
      if (Selection.rangeCount !== 1 || !Record.contains(Selection.anchorNode)) {
        return;
      }
      var Range = Selection.getRangeAt(0);
      var Copied = Selection.toString();
      var ToEnd = document.createRange();
      ToEnd.selectNodeContents(Record);
      ToEnd.setStart(Range.endContainer, Range.endOffset);
      var Rest = ToEnd.toString();
      if ((Rest === '' || Rest === '\n') && Record.textContent.endsWith('\n') &&
          !Copied.endsWith('\n')) {
        Copied += '\n';
      }
      Event.clipboardData.setData('text/plain', Copied);
      Event.preventDefault();
    },

    ErrorBox: function() {
      var Box = document.getElementById('ErrorBox');
      if (Box) {
        return Box;
      }
      Box = document.createElement('dialog');
      Box.id = 'ErrorBox';
      Box.setAttribute('role', 'alertdialog');
      Box.setAttribute('aria-labelledby', 'ErrorBoxTitle');
      Box.setAttribute('aria-describedby', 'ErrorBoxMessage');
      var Title = document.createElement('div');
      Title.id = 'ErrorBoxTitle';
      var Body = document.createElement('div');
      Body.className = 'ErrorBoxBody';
      Body.appendChild(Page.StopSign());
      var Message = document.createElement('p');
      Message.id = 'ErrorBoxMessage';
      Body.appendChild(Message);
      var Ok = document.createElement('button');
      Ok.textContent = 'OK';
      Ok.addEventListener('click', function() {
        Box.close();
      });
      var Buttons = document.createElement('div');
      Buttons.className = 'ErrorBoxButtons';
      Buttons.appendChild(Ok);
      Box.append(Title, Body, Buttons);
      Box.addEventListener('close', function() {
        _PageErrorBoxClose();
      });
      document.body.appendChild(Box);
      return Box;
    },

    // A red disc crossed in white, as the desktops' error boxes show.
    StopSign: function() {
      var Namespace = 'http://www.w3.org/2000/svg';
      var Sign = document.createElementNS(Namespace, 'svg');
      Sign.setAttribute('viewBox', '0 0 32 32');
      Sign.setAttribute('class', 'StopSign');
      Sign.setAttribute('aria-hidden', 'true');
      var Disc = document.createElementNS(Namespace, 'circle');
      Disc.setAttribute('cx', '16');
      Disc.setAttribute('cy', '16');
      Disc.setAttribute('r', '15');
      var Cross = document.createElementNS(Namespace, 'path');
      Cross.setAttribute('d', 'M10 10L22 22M22 10L10 22');
      Sign.append(Disc, Cross);
      return Sign;
    },
  },

  PageSetWindow__deps: ['$Page'],
  PageSetWindow: function(Title, ClientWidth, ClientHeight, FontFace, FontPixels) {
    document.title = UTF8ToString(Title);
    var Form = document.createElement('div');
    Form.id = 'Form1';
    Form.hidden = true;
    Form.style.setProperty('--ClientWidth', ClientWidth + 'px');
    Form.style.setProperty('--ClientHeight', ClientHeight + 'px');
    Form.style.setProperty('--Scale', 1);
    Page.ClientWidth = ClientWidth;
    Page.ClientHeight = ClientHeight;
    // The designed face where the system has it, else the sans-serif of the other windows.
    Form.style.fontFamily = '"' + UTF8ToString(FontFace) + '", "DejaVu Sans", sans-serif';
    Form.style.fontSize = FontPixels + 'px';
    document.querySelector('main').appendChild(Form);
    Page.Form = Form;
  },

  PageCreateControl__deps: ['$Page'],
  PageCreateControl: function(Id, Name, Kind, Left, Top, Width, Height, FontPixels, Bold,
                              TextColour, Background, MaxLength, Caption, AccessibleName,
                              ToolTip) {
    var KindName = UTF8ToString(Kind);
    var Tag = {Edit: 'input', Button: 'button', ArrowButton: 'button'}[KindName] || 'div';
    var Control = document.createElement(Tag);
    Control.id = UTF8ToString(Name);
    Control.className = KindName;
    // Its designed place, size and font, which the style sheet draws Scale times as large; a
    // control without a width sizes itself to its caption.
    var Style = Control.style;
    Style.setProperty('--Left', Left + 'px');
    Style.setProperty('--Top', Top + 'px');
    if (Width > 0) {
      Style.setProperty('--Width', Width + 'px');
      Style.setProperty('--Height', Height + 'px');
    }
    Style.setProperty('--FontPixels', FontPixels + 'px');
    Style.fontWeight = Bold ? 'bold' : 'normal';
    if (TextColour >= 0) {
      Style.color = Page.Colour(TextColour);
    }
    if (Background >= 0) {
      Style.backgroundColor = Page.Colour(Background);
    }
    var Text = UTF8ToString(Caption);
    if (KindName === 'Edit') {
      Control.type = 'text';
      Control.value = Text;
      Control.maxLength = MaxLength;
      Control.autocomplete = 'off';
      Control.spellcheck = false;
      Control.setAttribute('autocapitalize', 'off');
      Control.setAttribute('autocorrect', 'off');
      // The whole keyboard, and not the digits' pad: an entry takes a minus sign and "$1F" or
      // "0x1f" in hexadecimal, and iOS's pads of digits have neither a minus nor letters.
      Control.setAttribute('inputmode', 'text');
      Page.Entry(Control);
      Page.Entries.push({Input: Control, FontPixels: FontPixels});
    } else {
      Control.textContent = Text;
    }
    if (Tag === 'button') {
      Control.type = 'button';
    }
    var Spoken = UTF8ToString(AccessibleName);
    if (Spoken) {
      Control.setAttribute('aria-label', Spoken);
    }
    var Tip = UTF8ToString(ToolTip);
    if (Tip) {
      Control.title = Tip;
    }
    if (KindName === 'Label' && !Text) {
      // Shown as the window's work goes on: a screen reader says each new one.
      Control.setAttribute('aria-live', 'polite');
    }
    if (KindName === 'Button') {
      // A click tells the pointer that made it where the engine makes it a pointer event; the
      // press's pointerdown tells it elsewhere.
      var PointerType = '';
      Control.addEventListener('pointerdown', function(Event) {
        PointerType = Event.pointerType;
      });
      Control.addEventListener('keydown', function() {
        PointerType = '';
      });
      Control.addEventListener('click', function(Event) {
        Page.Press(Id, 'pointerType' in Event ? Event.pointerType : PointerType);
      });
    } else if (KindName === 'ArrowButton') {
      Page.Arrow(Control, function() {
        _PageClick(Id);
      }, _PageHome, _PageEnd);
    } else if (KindName === 'Label') {
      Control.addEventListener('copy', Page.CopyLines);
    }
    Page.Form.appendChild(Control);
  },

  PageSetGlyph__deps: ['$Page'],
  PageSetGlyph: function(Name, Rows) {
    var Canvas = document.createElement('canvas');
    Canvas.setAttribute('aria-hidden', 'true');
    // Drawn as the window is shown, at the scale it is shown at.
    Page.Glyphs.push({Canvas: Canvas, Pixels: UTF8ToString(Rows)});
    Page.Element(Name).appendChild(Canvas);
  },

  PageShow__deps: ['$Page'],
  PageShow: function(FirstEntry) {
    var Absent = document.getElementById('Absence');
    if (Absent) {
      Absent.remove();
    }
    Page.Touch = matchMedia('(pointer: coarse)');
    Page.Fit();
    // A phone turned, a browser's window resized, a mouse plugged into a tablet.
    addEventListener('resize', Page.Fit);
    Page.Touch.addEventListener('change', Page.Fit);
    if (window.visualViewport) {
      Page.KeepEntryInView();
      visualViewport.addEventListener('resize', Page.KeepEntryInView);
    }
    Page.Form.hidden = false;
    var Entry = Page.Element(FirstEntry);
    Entry.focus();
    Entry.select();
  },

  PageEntryText__deps: ['$Page', 'malloc'],
  PageEntryText: function(Name) {
    // Encoded here rather than by Emscripten's string helpers, which its releases make
    // available in different ways.
    var Bytes = new TextEncoder().encode(Page.Element(Name).value);
    var Copy = _malloc(Bytes.length + 1);
    if (Copy) {
      // Read the heap only now: the allocation may have grown it.
      HEAPU8.set(Bytes, Copy);
      HEAPU8[Copy + Bytes.length] = 0;
    }
    return Copy;
  },

  PageSetCaption__deps: ['$Page'],
  PageSetCaption: function(Name, Caption) {
    Page.Element(Name).textContent = UTF8ToString(Caption);
  },

  PageSetFontPixels__deps: ['$Page'],
  PageSetFontPixels: function(Name, Pixels) {
    Page.Element(Name).style.setProperty('--FontPixels', Pixels + 'px');
  },

  PageCaptionOverflow__deps: ['$Page'],
  PageCaptionOverflow: function(Name) {
    var Label = Page.Element(Name);
    return Label.scrollWidth - Label.clientWidth;
  },

  PageSetWaitCursor: function(Waiting) {
    document.documentElement.classList.toggle('Attente', !!Waiting);
  },

  PageShowErrorBox__deps: ['$Page'],
  PageShowErrorBox: function(Title, Message) {
    var Box = Page.ErrorBox();
    document.getElementById('ErrorBoxTitle').textContent = UTF8ToString(Title);
    document.getElementById('ErrorBoxMessage').textContent = UTF8ToString(Message);
    Box.showModal();
    Box.querySelector('button').focus();
  },

  PageSelectEntry__deps: ['$Page'],
  PageSelectEntry: function(Name) {
    var Entry = Page.Element(Name);
    Entry.focus();
    Entry.select();
  },
});
