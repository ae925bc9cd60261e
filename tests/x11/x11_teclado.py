#!/usr/bin/python3
"""The real program on a private X server with a window manager, as a person
without a mouse and a screen reader meet it. Run by conAtspi.sh (the
accessibility bus) inside conXvfb.sh with CON_OPENBOX=1.

  x11_teclado.py arbol PROGRAM   what a screen reader is told: each window's
                                 roles, names and actions; the Toggle action
                                 on "Gases" filters the table; a change of
                                 element is announced
  x11_teclado.py paseo PROGRAM   a walk with key presses alone (xdotool, no
                                 mouse event): opens every window, locks iron,
                                 filters the gases, changes the graph's
                                 property, prints (conCups.sh's queue when
                                 ZENDRIX_PDF is set), copies, loads English,
                                 closes every window

What happens is read over the accessibility bus, as a screen reader reads it.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# libatspi names actions by get_action_name, deprecated for nothing this version has.
warnings.filterwarnings("ignore", category=DeprecationWarning)

Rol = Atspi.Role
Estado = Atspi.StateType


class Fallo(Exception):
    pass


fallos = []


def comprobar(cierto, que):
    if cierto:
        print("PASS  " + que)
    else:
        print("FAIL  " + que)
        fallos.append(que)


def bombear(segundos):
    """Lets the bus deliver its events for a while."""
    contexto = GLib.MainContext.default()
    fin = time.monotonic() + segundos
    while time.monotonic() < fin:
        while contexto.iteration(False):
            pass
        time.sleep(0.01)


def esperar(condicion, que, segundos=10.0):
    fin = time.monotonic() + segundos
    while True:
        bombear(0.05)
        valor = condicion()
        if valor:
            return valor
        if time.monotonic() > fin:
            raise Fallo("waited in vain: " + que)


def tiene(objeto, estado):
    return objeto.get_state_set().contains(estado)


def hijos(objeto):
    for i in range(objeto.get_child_count()):
        hijo = objeto.get_child_at_index(i)
        if hijo is not None:
            yield hijo


def recorrer(objeto):
    yield objeto
    for hijo in hijos(objeto):
        yield from recorrer(hijo)


def acciones(objeto):
    if "Action" not in objeto.get_interfaces():
        return []
    return [Atspi.Action.get_action_name(objeto, i) for i in range(Atspi.Action.get_n_actions(objeto))]


def hacer(objeto, nombre):
    nombres = acciones(objeto)
    if nombre not in nombres:
        raise Fallo("%s has no action %s (%s)" % (objeto.get_name(), nombre, nombres))
    Atspi.Action.do_action(objeto, nombres.index(nombre))


class Programa:
    """The program, started with settings and languages of its own, and what
    the bus says of it: the object that last took the focus, the names that
    changed."""

    def __init__(self, ruta):
        self.carpeta = tempfile.mkdtemp(prefix="zendrix-teclado.")
        entorno = dict(os.environ)
        entorno["XDG_CONFIG_HOME"] = os.path.join(self.carpeta, "config")
        entorno["XDG_DATA_HOME"] = os.path.join(self.carpeta, "datos")
        entorno.pop("AT_SPI_BUS_ADDRESS", None)
        self.foco = None
        self.nombres = []
        self._oyentes = []
        self._escuchar("object:state-changed:focused", self._al_foco)
        self._escuchar("object:property-change:accessible-name", self._al_nombre)
        self.proceso = subprocess.Popen([ruta], env=entorno)
        self.app = esperar(self._buscar_app, "the program on the accessibility bus", 20)
        esperar(lambda: self.ventana("Zendrix 4.00"), "the main window", 20)

    def enfocado(self, ventana):
        """What has the focus in the window, read from the tree (the focus it
        had before the program reached the bus was never announced)."""
        v = self.ventana(ventana)
        for o in recorrer(v) if v is not None else []:
            if tiene(o, Estado.FOCUSED):
                self.foco = o
                return o
        return None

    def _escuchar(self, suceso, funcion):
        oyente = Atspi.EventListener.new(funcion)
        oyente.register(suceso)
        self._oyentes.append(oyente)

    def _al_foco(self, suceso):
        if suceso.detail1:
            self.foco = suceso.source

    def _al_nombre(self, suceso):
        try:
            self.nombres.append(suceso.source.get_name())
        except GLib.Error:
            pass

    def _buscar_app(self):
        escritorio = Atspi.get_desktop(0)
        for app in hijos(escritorio):
            try:
                if app.get_process_id() == self.proceso.pid:
                    return app
            except GLib.Error:
                continue
        return None

    def ventana(self, nombre):
        """The shown window of that name."""
        for v in hijos(self.app):
            if v.get_name() == nombre and tiene(v, Estado.SHOWING):
                return v
        return None

    def buscar(self, ventana, rol, nombre):
        v = esperar(lambda: self.ventana(ventana), "window " + ventana)
        for o in recorrer(v):
            if o.get_role() == rol and o.get_name() == nombre:
                return o
        otros = [o.get_name() for o in recorrer(v) if o.get_role() == rol]
        raise Fallo("%s has no %s named %r (but %s)" % (ventana, rol.value_nick, nombre, otros))

    def nombre_foco(self):
        return self.foco.get_name() if self.foco is not None else None

    def terminar(self):
        if self.proceso.poll() is None:
            self.proceso.terminate()
            try:
                self.proceso.wait(10)
            except subprocess.TimeoutExpired:
                self.proceso.kill()
                self.proceso.wait()
        for oyente in self._oyentes:
            oyente.deregister("object:state-changed:focused")
            oyente.deregister("object:property-change:accessible-name")
        shutil.rmtree(self.carpeta, ignore_errors=True)


def tecla(*teclas):
    """Keys pressed into the window that has the focus, as the keyboard does."""
    subprocess.run(["xdotool", "key", "--delay", "40"] + list(teclas), check=True)
    bombear(0.25)


def escribir(texto):
    subprocess.run(["xdotool", "type", "--delay", "60", texto], check=True)
    bombear(0.25)


def tab_hasta(p, nombre, atras=False):
    for _ in range(40):
        if p.nombre_foco() == nombre:
            return
        tecla("shift+Tab" if atras else "Tab")
    raise Fallo("Tab never reached %r (the focus is on %r)" % (nombre, p.nombre_foco()))


def foco_en(p, ventana):
    """Whether the focus is inside the shown window of that name."""
    v = p.ventana(ventana)
    if v is None or p.foco is None:
        return False
    o = p.foco
    for _ in range(10):
        o = o.get_parent()
        if o is None:
            return False
        if o.get_role() in (Rol.FRAME, Rol.WINDOW, Rol.FILLER, Rol.DIALOG) and o.get_name() == ventana:
            return tiene(o, Estado.SHOWING)
    return False


def abrir(p, boton, ventana):
    """Opens a window from the main one with Tab and Space; it takes the focus."""
    tab_hasta(p, boton)
    tecla("space")
    esperar(lambda: foco_en(p, ventana), "the focus in %s, opened by %s" % (ventana, boton))
    comprobar(True, "%s opened from the keyboard and took the focus (on %r)" % (ventana, p.nombre_foco()))


def cerrar_con_escape(p, ventana):
    tecla("Escape")
    esperar(lambda: p.ventana(ventana) is None, "Escape to close " + ventana)
    esperar(lambda: foco_en(p, "Zendrix 4.00"), "the focus back in the main window")
    comprobar(True, "Escape closed %s; the main window has the focus again" % ventana)


def arbol(p):
    principal = "Zendrix 4.00"
    pulsar = ["Press"]
    # Each window's roles, names and actions: the main window's first.
    casos = [
        (principal, Rol.PUSH_BUTTON, "MOSTRAR TABLA", pulsar),
        (principal, Rol.PUSH_BUTTON, "Cerrar", pulsar),
        (principal, Rol.PUSH_BUTTON, "Minimizar", pulsar),
        (principal, Rol.PUSH_BUTTON, "Copiar", pulsar),
        (principal, Rol.COMBO_BOX, "Elementos: Hidrógeno", None),
        (principal, Rol.LABEL, "P. de ebullición: -252,7 ºC", []),
        (principal, Rol.LABEL, "Densidad (3): 0,071 g/cm^3", []),
        (principal, Rol.RADIO_BUTTON, "Grupo (columnas)", ["Toggle"]),
        (principal, Rol.CHECK_BOX, "On / Off", ["Toggle"]),
    ]
    for ventana, rol, nombre, esperadas in casos:
        o = p.buscar(ventana, rol, nombre)
        if esperadas is not None:
            comprobar(all(a in acciones(o) for a in esperadas),
                      "%s: %s %r acts by %s (has %s)" % (ventana, rol.value_nick, nombre, esperadas, acciones(o)))
        else:
            comprobar(True, "%s: %s %r" % (ventana, rol.value_nick, nombre))

    # A screen reader's Press opens each window, which says what it is.
    for boton, ventana, dentro in [
        ("MOSTRAR TABLA", "Zendrix", [(Rol.TABLE_CELL, "Hierro, Fe, 26"), (Rol.RADIO_BUTTON, "Gases"),
                                      (Rol.PUSH_BUTTON, "IMPRIMIR TABLA"), (Rol.PUSH_BUTTON, "Cerrar")]),
        ("IMPRIMIR", "Imprimir", [(Rol.TEXT, "Margen superior"), (Rol.TEXT, "Margen lateral"),
                                  (Rol.PUSH_BUTTON, "IMPRIMIR")]),
        ("GRÁFICAS", None, [(Rol.COMBO_BOX, "Mostrar...: Densidad"), (Rol.PUSH_BUTTON, "IMPRIMIR GRÁFICA")]),
        ("CARGAR IDIOMA / LOAD LANGUAGE", "Elegir idioma", [(Rol.LIST, "Archivos de idioma"), (Rol.CHECK_BOX, None)]),
    ]:
        antes = {v.get_name() for v in hijos(p.app) if tiene(v, Estado.SHOWING)}
        hacer(p.buscar(principal, Rol.PUSH_BUTTON, boton), "Press")
        nueva = esperar(lambda: [v for v in hijos(p.app) if tiene(v, Estado.SHOWING) and v.get_name() not in antes],
                        "a window opened by Press on " + boton)[0]
        nombre = nueva.get_name()
        comprobar(nombre != "" and (ventana is None or nombre == ventana),
                  "Press on %s opens the window %r" % (boton, nombre))
        for rol, control in dentro:
            hallados = [o for o in recorrer(nueva) if o.get_role() == rol and (control is None or o.get_name() == control)]
            comprobar(len(hallados) == 1, "%s holds the %s %r" % (nombre, rol.value_nick, control))
        if nombre != "Zendrix":
            hacer(p.buscar(nombre, Rol.PUSH_BUTTON, "Cerrar"), "Press")
            esperar(lambda: p.ventana(nombre) is None, "Press on %s's close picture" % nombre)
            comprobar(True, "Press on the close picture closes %s" % nombre)

    # The table: every cell named by its element's name, symbol and number,
    # and described by state and kind.
    tabla = p.ventana("Zendrix")
    celdas = [o for o in recorrer(tabla) if o.get_role() == Rol.TABLE_CELL]
    mal = [o.get_name() for o in celdas if not re.fullmatch(r"\w[\w ]*, [A-Z][a-z]{0,2}, \d{1,3}", o.get_name())]
    comprobar(len(celdas) >= 112 and not mal, "%d cells, each named 'name, symbol, number' %s" % (len(celdas), mal))
    comprobar(all(o.get_description() for o in celdas), "every cell is described")
    hierro = p.buscar("Zendrix", Rol.TABLE_CELL, "Hierro, Fe, 26")
    comprobar(hierro.get_description() == "Sólido, Metal", "iron's cell is described %r" % hierro.get_description())

    # Press on a cell locks it, as a click does: the cell reads as selected and
    # the card's values are announced under their new names.
    p.nombres.clear()
    hacer(hierro, "Press")
    esperar(lambda: tiene(hierro, Estado.SELECTED), "iron's cell selected")
    comprobar(True, "Press on iron's cell locks the table on it (selected)")
    esperar(lambda: any(n.startswith("P. de ebullición: ") and "3000" in n for n in p.nombres),
            "the boiling point announced with its caption")
    comprobar(True, "the card's boiling point is announced: %r" %
              [n for n in p.nombres if n.startswith("P. de ebullición: ")][-1])

    # Toggle on "Gases" filters the table as a click does.
    gases = p.buscar("Zendrix", Rol.RADIO_BUTTON, "Gases")
    hacer(gases, "Toggle")
    esperar(lambda: tiene(gases, Estado.CHECKED), "Gases checked")
    esperar(lambda: not tiene(hierro, Estado.SHOWING), "iron hidden by the gases filter")
    visibles = sorted(o.get_name().split(", ")[1] for o in recorrer(tabla)
                      if o.get_role() == Rol.TABLE_CELL and tiene(o, Estado.SHOWING))
    comprobar(visibles == sorted(["H", "He", "N", "O", "F", "Ne", "Cl", "Ar", "Kr", "Xe", "Rn"]),
              "Toggle on Gases leaves the gases: %s" % visibles)
    comprobar(not tiene(hierro, Estado.SELECTED), "the filter unlocked the table")


def paseo(p):
    principal = "Zendrix 4.00"
    esperar(lambda: p.enfocado(principal), "the main window's focus at start", 20)
    comprobar(p.nombre_foco() == "Elementos: Hidrógeno", "the selector has the focus at start (%r)" % p.nombre_foco())

    # The table: open, lock iron by its symbol, filter the gases, close.
    abrir(p, "MOSTRAR TABLA", "Zendrix")
    escribir("fe")
    esperar(lambda: p.nombre_foco() == "Hierro, Fe, 26", "typing Fe to reach iron")
    tecla("space")
    hierro = p.foco
    esperar(lambda: tiene(hierro, Estado.SELECTED), "Space to lock iron")
    comprobar(True, "typing fe and Space lock the table on iron")
    tecla("Right")
    comprobar(p.nombre_foco() == "Cobalto, Co, 27", "Right moves the focus cell to cobalt (%r)" % p.nombre_foco())
    # The tooltip the mouse resting on the cell would show.
    esperar(lambda: [v for v in hijos(p.app) if v.get_role() == Rol.TOOL_TIP and v.get_name() == "Cobalto"
                     and tiene(v, Estado.SHOWING)], "cobalt's tooltip")
    comprobar(True, "the focus cell shows its tooltip, as the mouse resting on it does")
    tab_hasta(p, "Todos")
    for _ in range(6):
        if p.nombre_foco() == "Gases":
            break
        tecla("Right")
        print("      Right: the focus on %r" % p.nombre_foco())
    comprobar(p.nombre_foco() == "Gases", "the arrow keys reach Gases in its frame")
    esperar(lambda: not tiene(hierro, Estado.SHOWING), "the gases filter hides iron")
    helio = p.buscar("Zendrix", Rol.TABLE_CELL, "Helio, He, 2")
    comprobar(tiene(helio, Estado.SHOWING) and not tiene(hierro, Estado.SELECTED),
              "choosing Gases with the arrows filters the table and unlocks it")
    cerrar_con_escape(p, "Zendrix")

    # The graphs: another property with the arrow keys, then close.
    abrir(p, "GRÁFICAS", "Gráficas")
    lista = p.foco
    antes = lista.get_name()
    tecla("Down")
    esperar(lambda: lista.get_name() != antes, "Down to change the graph's property")
    comprobar(lista.get_role() == Rol.COMBO_BOX and lista.get_name().startswith("Mostrar...: "),
              "Down changes the graph's property: %r to %r" % (antes, lista.get_name()))
    cerrar_con_escape(p, "Gráficas")

    # Copy the card, then print it from the print window Ctrl+P opens.
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=b"antes", check=True)
    tecla("ctrl+c")
    tipos = esperar(lambda: "image/png" in subprocess.run(
        ["xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"], capture_output=True, text=True).stdout,
        "Ctrl+C to put a picture on the clipboard")
    comprobar(bool(tipos), "Ctrl+C copies the card's picture")
    tecla("ctrl+p")
    esperar(lambda: foco_en(p, "Imprimir"), "Ctrl+P to open the print window with the focus")
    comprobar(p.nombre_foco() == "Margen superior", "Ctrl+P opens the print window, focus on the top margin")
    pdf = os.environ.get("ZENDRIX_PDF")
    antes = set(os.listdir(pdf)) if pdf and os.path.isdir(pdf) else set()
    tecla("ctrl+p")
    if pdf:
        nuevos = esperar(lambda: os.path.isdir(pdf) and set(os.listdir(pdf)) - antes, "a PDF from Ctrl+P", 60)
        comprobar(True, "Ctrl+P in the print window prints on the test queue: %s" % sorted(nuevos))
        for nuevo in nuevos:
            os.remove(os.path.join(pdf, nuevo))
    cerrar_con_escape(p, "Imprimir")

    # English from the language window: the list by typing, Tab to load.
    abrir(p, "CARGAR IDIOMA / LOAD LANGUAGE", "Elegir idioma")
    lista = p.foco
    escribir("zxen")
    esperar(lambda: [o for o in hijos(lista) if o.get_name() == "ZXEnglish.lng" and tiene(o, Estado.SELECTED)],
            "typing to choose ZXEnglish.lng")
    tab_hasta(p, "CARGAR IDIOMA / LOAD LANGUAGE")
    tecla("Return")
    esperar(lambda: p.ventana("Choose language"), "the language window renamed in English")
    comprobar(True, "Return on the load button loads English")
    cerrar_con_escape(p, "Choose language")
    principal = "Zendrix 4.00"
    comprobar(bool(p.buscar(principal, Rol.PUSH_BUTTON, "SHOW TABLE")), "the main window reads in English")

    # The main window's close picture ends the program.
    tab_hasta(p, "Close")
    tecla("space")
    try:
        codigo = p.proceso.wait(10)
    except subprocess.TimeoutExpired:
        codigo = None
    comprobar(codigo == 0, "Space on Close ends the program (exit code %s)" % codigo)


def main():
    modo, ruta = sys.argv[1], sys.argv[2]
    Atspi.init()
    p = Programa(ruta)
    try:
        {"arbol": arbol, "paseo": paseo}[modo](p)
    except Fallo as e:
        comprobar(False, str(e))
    finally:
        p.terminar()
    print("%d failed" % len(fallos))
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
