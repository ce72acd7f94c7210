// How the window looks, as a user sees it: each control's colours, borders, font and focus ring
// as the browser computes them, held to one table of the designed looks by kind of control; and
// where only pixels tell, a few pixels of a screenshot that no font decides: a bevel's edges, an
// entry's inside, the focus ring's dots.
import assert from 'node:assert/strict';
import {DecodePng} from './png.mjs';

const Clear = 'rgba(0, 0, 0, 0)';
const Black = 'rgb(0, 0, 0)';
const White = 'rgb(255, 255, 255)';
const Shadow = 'rgb(160, 160, 160)';
const Dialog = 'rgb(239, 239, 239)';
const FaceEdge = '1 solid rgb(122, 122, 122)';
const NoBorder = '0 none';
const DialogFont = 'DejaVu Sans,sans-serif';

// A face that is pressed: « Calculer », the arrows, the error box's OK. Its focus ring is dotted,
// inside the face.
const Face = {Borders: [FaceEdge, FaceEdge, FaceEdge, FaceEdge], Radius: 2, Background: Clear,
  Image: 'linear-gradient(rgb(251, 251, 251), rgb(232, 232, 232))', Colour: Black,
  Ring: '1 dotted rgb(0, 0, 0) -4'};

// Each kind's look. Lengths are in designed pixels, drawn Scale times as large; the text's and
// the background's colours that the layout table gives override these. Ring: the focus ring as
// width, style, colour and offset, drawn only while the control has the keyboard's focus.
export const Looks = {
  Bevel: {Borders: [Shadow, White, White, Shadow].map(Colour => `1 solid ${Colour}`), Radius: 0,
    Background: Clear, Image: 'none', Ring: null},
  // A record one step a line, as its text breaks them.
  Label: {Borders: [NoBorder, NoBorder, NoBorder, NoBorder], Radius: 0, Background: Clear,
    Image: 'none', WhiteSpace: 'pre', Ring: null},
  Edit: {Borders: ['rgb(111, 111, 111)', 'rgb(143, 143, 143)', 'rgb(143, 143, 143)',
    'rgb(143, 143, 143)'].map(Colour => `1 solid ${Colour}`), Radius: 2, Background: White,
  Image: 'none', Padding: [1, 3, 1, 3], Ring: '2 solid rgb(48, 140, 198) -2'},
  Button: Face,
  ArrowButton: Face,
  // The error box: its frame, its title bar, its stop sign, its button and the shade over the
  // window behind it.
  ErrorBox: {Borders: [FaceEdge, FaceEdge, FaceEdge, FaceEdge], Background: Dialog,
    Family: DialogFont, FontPixels: 13, Backdrop: 'rgba(0, 0, 0, 0.1)'},
  ErrorBoxTitle: {Background: 'rgb(220, 220, 220)', Weight: 700, Family: DialogFont},
  ErrorBoxMessage: {Colour: Black, Family: DialogFont, FontPixels: 13},
  ErrorBoxButton: {...Face, Family: DialogFont, FontPixels: 13},
  StopSign: {Fill: 'rgb(208, 2, 27)', Stroke: White},
};

// The error box's parts, by the kind of their look.
const ErrorBoxParts = {ErrorBox: '#ErrorBox', ErrorBoxTitle: '#ErrorBoxTitle',
  ErrorBoxMessage: '#ErrorBoxMessage', ErrorBoxButton: '#ErrorBox button',
  StopSign: '#ErrorBox svg'};

// What the browser computes for each control of the window and each part of the error box, if
// it is open, with lengths in CSS pixels.
function ReadLooks(Page) {
  return Page.evaluate(Parts => {
    const Sides = ['top', 'right', 'bottom', 'left'];
    function Look(Element) {
      const Style = getComputedStyle(Element);
      const Shape = Element.querySelector('circle, path') && Element;
      return {
        Borders: Sides.map(Side => [parseFloat(Style.getPropertyValue(`border-${Side}-width`)),
          Style.getPropertyValue(`border-${Side}-style`),
          Style.getPropertyValue(`border-${Side}-color`)]),
        Radius: parseFloat(Style.borderTopLeftRadius), Background: Style.backgroundColor,
        Image: Style.backgroundImage, Colour: Style.color, Weight: Number(Style.fontWeight),
        WhiteSpace: Style.whiteSpace,
        Family: Style.fontFamily.replace(/["']/g, '').replace(/,\s*/g, ','),
        FontPixels: parseFloat(Style.fontSize),
        Padding: Sides.map(Side => parseFloat(Style.getPropertyValue(`padding-${Side}`))),
        Ring: Style.outlineStyle === 'none' ? null : [parseFloat(Style.outlineWidth),
          Style.outlineStyle, Style.outlineColor, parseFloat(Style.outlineOffset)],
        Backdrop: Element.tagName === 'DIALOG' ?
          getComputedStyle(Element, '::backdrop').backgroundColor : undefined,
        Fill: Shape ? getComputedStyle(Shape.querySelector('circle')).fill : undefined,
        Stroke: Shape ? getComputedStyle(Shape.querySelector('path')).stroke : undefined,
        Focused: Element === document.activeElement,
        Visible: Element.matches(':focus-visible'),
      };
    }
    const Found = {};
    for (const Control of document.getElementById('Form1').children) {
      Found[Control.id] = Look(Control);
    }
    if (document.getElementById('ErrorBox')?.open) {
      for (const [Kind, Selector] of Object.entries(Parts)) {
        Found[Kind] = Look(document.querySelector(Selector));
      }
    }
    return Found;
  }, ErrorBoxParts);
}

// Found's look in the table's terms, for the keys that Expected names: each length drawn Size
// times the designed one that Expected gives, within a pixel, since an engine draws borders and
// rings on whole pixels.
function AsDesigned(Found, Expected, Size) {
  const Length = (Pixels, Designed) => Math.abs(Pixels - Designed * Size) < 1 ? Designed :
    Math.round(Pixels / Size * 100) / 100;
  const Words = Text => (Text ?? '').split(' ');
  const Shown = {
    Borders: Found.Borders.map(([Width, Style, Colour], At) => Style === 'none' ? NoBorder :
      `${Length(Width, Number(Words(Expected.Borders?.[At])[0]))} ${Style} ${Colour}`),
    Radius: Length(Found.Radius, Expected.Radius),
    Padding: Found.Padding.map((Pixels, At) => Length(Pixels, Expected.Padding?.[At])),
    Ring: Found.Ring && `${Length(Found.Ring[0], Number(Words(Expected.Ring)[0]))} ` +
        `${Found.Ring[1]} ${Found.Ring[2]} ${Length(Found.Ring[3], Number(Words(Expected.Ring)
            .at(-1)))}`,
  };
  return Object.fromEntries(Object.keys(Expected).map(Key => [Key, Key in Shown ? Shown[Key] :
    Found[Key]]));
}

// Holds every control and the error box's parts to their kind's look and to the table's
// colours and face. Focused: the control that must have the focus, and its ring if the keyboard
// took it there (Ring true) or wherever the browser shows one (Ring undefined).
export async function CheckLooks(Page, Table, {Focused, Ring, Scale = 1, What}) {
  const Found = await ReadLooks(Page);
  const Rgb = Colour => `rgb(${Colour.join(', ')})`;
  const Checked = [...Table.Controls.map(Control => {
    const Expected = {...Looks[Control.Kind], Family: `${Table.FontFace},DejaVu Sans,sans-serif`};
    if (Control.TextColour) {
      Expected.Colour = Rgb(Control.TextColour);
    }
    if (Control.Background) {
      Expected.Background = Rgb(Control.Background);
    }
    return [Control.Name, Expected, Found[Control.Name].FontPixels / Control.FontPixels];
  }), ...Object.keys(ErrorBoxParts).filter(Kind => Found[Kind]).map(Kind =>
    [Kind, Looks[Kind], Scale])];
  for (const [Name, Expected, Size] of Checked) {
    const Look = Found[Name];
    const Shows = {...Expected};
    if ('Ring' in Expected) {
      Shows.Ring = Look.Focused && Look.Visible ? Expected.Ring : null;
    }
    assert.deepEqual(AsDesigned(Look, Expected, Size), Shows, `${Name}'s look ${What}`);
  }
  const [Name, Look] = Object.entries(Found).find(([, Look]) => Look.Focused) ?? [];
  assert.equal(Name, Focused, `the focus ${What}`);
  if (Ring) {
    assert.ok(Look.Visible, `${Name}'s focus ring ${What}`);
  }
  return Found;
}

// A pixel within Tolerance of the colour, in a screenshot.
const Near = (Pixel, Colour, Tolerance = 3) => Colour.every((Value, At) =>
  Math.abs(Pixel[At] - Value) <= Tolerance);

// A few pixels of a screenshot, on the desktop, where the window is drawn at its designed size:
// the bevel sunken (shadow above and left, light below and right), each entry white inside with
// its border or its focus ring at its left edge, and each button's dotted ring, three pixels
// inside its face, there only on the control that shows the focus ring.
export async function CheckPixels(Page, Table, Looks, What) {
  const Shot = DecodePng(await Page.screenshot());
  const [Left, Top, Ratio] = await Page.evaluate(() => {
    const Form = document.getElementById('Form1').getBoundingClientRect();
    return [Form.left, Form.top, devicePixelRatio];
  });
  const At = (X, Y) => Shot.At(Math.floor((Left + X) * Ratio), Math.floor((Top + Y) * Ratio));
  const Boxes = Table.Controls.map(Control => [Control.Name, Control.Kind, Control.Place]);
  if (Looks.ErrorBoxButton) {
    const Button = await Page.evaluate(() => {
      const Form = document.getElementById('Form1').getBoundingClientRect();
      const Place = document.querySelector('#ErrorBox button').getBoundingClientRect();
      return [Place.left - Form.left, Place.top - Form.top, Place.width, Place.height]
          .map(Math.round);
    });
    Boxes.push(['ErrorBoxButton', 'Button', Button]);
  }
  const Shaded = Looks.ErrorBox ? 0.9 : 1;
  const Shade = Colour => Colour.map(Value => Math.round(Value * Shaded));
  for (const [Name, Kind, [X, Y, Width, Height]] of Boxes) {
    const Ring = Looks[Name].Focused && Looks[Name].Visible;
    const Middle = Y + (Height >> 1);
    const Wrong = (Pixel, Where) => `${Name}'s ${Where} ${What}: ${Pixel}`;
    const Modal = Name === 'ErrorBoxButton' ? Colour => Colour : Shade;
    if (Kind === 'Bevel') {
      const Edges = [[X + (Width >> 1), Y, [160, 160, 160], 'top'],
        [X, Middle, [160, 160, 160], 'left'],
        [X + (Width >> 1), Y + Height - 1, [255, 255, 255], 'bottom'],
        [X + Width - 1, Middle, [255, 255, 255], 'right']];
      for (const [PixelX, PixelY, Colour, Edge] of Edges) {
        assert.ok(Near(At(PixelX, PixelY), Modal(Colour)), Wrong(At(PixelX, PixelY), Edge));
      }
    } else if (Kind === 'Edit') {
      const Edge = Ring ? [48, 140, 198] : [143, 143, 143];
      const Inside = Ring ? [48, 140, 198] : [255, 255, 255];
      assert.ok(Near(At(X, Middle), Modal(Edge)), Wrong(At(X, Middle), 'left edge'));
      assert.ok(Near(At(X + 1, Middle), Modal(Inside)), Wrong(At(X + 1, Middle), 'inner edge'));
      const Inner = At(X + Width - 4, Middle);
      assert.ok(Near(Inner, Modal([255, 255, 255])), Wrong(Inner, 'inside'));
    } else if (Kind === 'Button' || Kind === 'ArrowButton') {
      const Row = [];
      for (let Across = X + 6; Across < X + Width - 6; ++Across) {
        Row.push(At(Across, Y + 3));
      }
      const Dark = Row.filter(Pixel => Pixel[0] + Pixel[1] + Pixel[2] < 3 * 96).length;
      const Light = Row.filter(Pixel => Pixel[0] + Pixel[1] + Pixel[2] > 3 * 160).length;
      if (Ring) {
        assert.ok(Dark >= Row.length / 4 && Light >= Row.length / 4,
            `${Name}'s dotted focus ring ${What}: ${Dark} dark, ${Light} light of ${Row.length}`);
      } else {
        assert.equal(Dark, 0, `${Name} shows no focus ring ${What}`);
      }
    }
  }
}
