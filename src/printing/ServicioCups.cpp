#include "ServicioImpresion.h"

#include <QFile>
#include <QLibrary>

#include <cups/cups.h>

#include <type_traits>

namespace {

// The print service's library, loaded when a job first asks for a queue
// rather than when the program starts, which thereby loads neither it nor
// the many libraries it depends on. Without it no print server answers.
struct BibliotecaCups
{
    decltype(&cupsServer) servidor = nullptr;
    decltype(&ippPort) puerto = nullptr;
    decltype(&cupsEncryption) cifrado = nullptr;
    decltype(&httpConnect2) conectar = nullptr;
    decltype(&httpClose) cerrar = nullptr;
    decltype(&cupsLastError) ultimoError = nullptr;
    decltype(&cupsGetNamedDest) destino = nullptr;
    decltype(&cupsFreeDests) liberarDestinos = nullptr;
    decltype(&cupsGetOption) opcion = nullptr;
    decltype(&cupsCopyDestInfo) copiarInfo = nullptr;
    decltype(&cupsFreeDestInfo) liberarInfo = nullptr;
    decltype(&cupsFindDestDefault) valorPredeterminado = nullptr;
    decltype(&cupsGetDestMediaByName) medioPorNombre = nullptr;
    decltype(&ippGetCollection) coleccion = nullptr;
    decltype(&ippFindAttribute) atributo = nullptr;
    decltype(&ippGetInteger) entero = nullptr;
    decltype(&ippGetString) cadena = nullptr;
    decltype(&cupsCreateJob) crearTrabajo = nullptr;
    decltype(&cupsStartDocument) empezarDocumento = nullptr;
    decltype(&cupsWriteRequestData) escribirDatos = nullptr;
    decltype(&cupsFinishDocument) terminarDocumento = nullptr;
    decltype(&cupsCancelJob2) cancelarTrabajo = nullptr;
    bool cargada = false;

    BibliotecaCups()
    {
        QLibrary biblioteca(QStringLiteral("cups"), 2);
        if (!biblioteca.load())
            return;
        cargada = true;
        const auto poner = [&](auto &funcion, const char *nombre) {
            funcion = reinterpret_cast<std::remove_reference_t<decltype(funcion)>>(biblioteca.resolve(nombre));
            cargada = cargada && funcion;
        };
        poner(servidor, "cupsServer");
        poner(puerto, "ippPort");
        poner(cifrado, "cupsEncryption");
        poner(conectar, "httpConnect2");
        poner(cerrar, "httpClose");
        poner(ultimoError, "cupsLastError");
        poner(destino, "cupsGetNamedDest");
        poner(liberarDestinos, "cupsFreeDests");
        poner(opcion, "cupsGetOption");
        poner(copiarInfo, "cupsCopyDestInfo");
        poner(liberarInfo, "cupsFreeDestInfo");
        poner(valorPredeterminado, "cupsFindDestDefault");
        poner(medioPorNombre, "cupsGetDestMediaByName");
        poner(coleccion, "ippGetCollection");
        poner(atributo, "ippFindAttribute");
        poner(entero, "ippGetInteger");
        poner(cadena, "ippGetString");
        poner(crearTrabajo, "cupsCreateJob");
        poner(empezarDocumento, "cupsStartDocument");
        poner(escribirDatos, "cupsWriteRequestData");
        poner(terminarDocumento, "cupsFinishDocument");
        poner(cancelarTrabajo, "cupsCancelJob2");
    }
};

const BibliotecaCups &cups()
{
    static const BibliotecaCups biblioteca;
    return biblioteca;
}

// A connection of the job's own to the print server. A request on it waits
// for the server's answer for as long as the service makes it wait: a
// request cannot be called back, and the service may try it again on a new
// connection. A job the program no longer waits for learns so from its flag
// between requests.
class Conexion
{
public:
    Conexion()
    {
        const BibliotecaCups &c = cups();
        m_http = c.conectar(c.servidor(), c.puerto(), nullptr, AF_UNSPEC, c.cifrado(), 1, 30000, nullptr);
    }
    ~Conexion()
    {
        if (m_http)
            cups().cerrar(m_http);
    }
    Conexion(const Conexion &) = delete;
    Conexion &operator=(const Conexion &) = delete;

    explicit operator bool() const { return m_http; }
    operator http_t *() const { return m_http; }

private:
    http_t *m_http = nullptr;
};

struct LiberarDestino
{
    void operator()(cups_dest_t *d) const { cups().liberarDestinos(1, d); }
};
using Destino = std::unique_ptr<cups_dest_t, LiberarDestino>;

struct LiberarInfo
{
    void operator()(cups_dinfo_t *i) const { cups().liberarInfo(i); }
};
using InfoDestino = std::unique_ptr<cups_dinfo_t, LiberarInfo>;

// A failed request: the server said there is no such queue, or it did not
// answer as a server does.
FalloServicio falloDeBusqueda()
{
    return cups().ultimoError() == IPP_STATUS_ERROR_NOT_FOUND ? FalloServicio::SinImpresora
                                                              : FalloServicio::SinServidor;
}

FalloServicio falloDeEntrega()
{
    const ipp_status_t e = cups().ultimoError();
    return e == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || e == IPP_STATUS_ERROR_INTERNAL ? FalloServicio::SinServidor
                                                                                       : FalloServicio::Rechazado;
}

constexpr double MilimetrosPorCentesima = 0.01;

Papel papelDe(const cups_size_t &t)
{
    const auto mm = [](int centesimas) { return centesimas * MilimetrosPorCentesima; };
    return {{mm(t.width), mm(t.length)}, {mm(t.left), mm(t.top), mm(t.right), mm(t.bottom)}, Orientacion::Vertical};
}

int enteroDe(ipp_t *coleccion, const char *nombre)
{
    const BibliotecaCups &c = cups();
    ipp_attribute_t *a = coleccion ? c.atributo(coleccion, nombre, IPP_TAG_INTEGER) : nullptr;
    return a ? c.entero(a, 0) : 0;
}

// The queue's default medium as a collection: its size and margins.
std::optional<Papel> papelDeColeccion(ipp_attribute_t *atributo)
{
    const BibliotecaCups &c = cups();
    ipp_t *medio = c.coleccion(atributo, 0);
    ipp_attribute_t *tamano = medio ? c.atributo(medio, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    ipp_t *dimensiones = tamano ? c.coleccion(tamano, 0) : nullptr;
    cups_size_t t{};
    t.width = enteroDe(dimensiones, "x-dimension");
    t.length = enteroDe(dimensiones, "y-dimension");
    if (t.width <= 0 || t.length <= 0)
        return std::nullopt;
    t.left = enteroDe(medio, "media-left-margin");
    t.top = enteroDe(medio, "media-top-margin");
    t.right = enteroDe(medio, "media-right-margin");
    t.bottom = enteroDe(medio, "media-bottom-margin");
    return papelDe(t);
}

// The paper the queue prints on when a job asks for none: the medium the
// user chose for it (lpoptions), else the queue's default medium with its
// margins, else its default medium by name; the locale's usual paper when
// the queue tells none.
Papel papelDeCola(http_t *http, cups_dest_t *d)
{
    const BibliotecaCups &c = cups();
    const InfoDestino info(c.copiarInfo(http, d));
    if (!info)
        return PapelHabitual();
    cups_size_t t{};
    for (const char *opcion : {"media", "PageSize"})
        if (const char *nombre = c.opcion(opcion, d->num_options, d->options);
            nombre && c.medioPorNombre(http, d, info.get(), nombre, CUPS_MEDIA_FLAGS_DEFAULT, &t))
            return papelDe(t);
    if (ipp_attribute_t *medio = c.valorPredeterminado(http, d, info.get(), "media-col"))
        if (const std::optional<Papel> papel = papelDeColeccion(medio))
            return *papel;
    if (ipp_attribute_t *medio = c.valorPredeterminado(http, d, info.get(), "media"))
        if (const char *nombre = c.cadena(medio, 0, nullptr);
            nombre && c.medioPorNombre(http, d, info.get(), nombre, CUPS_MEDIA_FLAGS_DEFAULT, &t))
            return papelDe(t);
    return PapelHabitual();
}

// Sends the document as the one document of a job already created.
bool enviarDocumento(http_t *http, const char *cola, int trabajo, QFile &archivo)
{
    const BibliotecaCups &c = cups();
    if (c.empezarDocumento(http, cola, trabajo, "pagina.pdf", CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
        return false;
    char trozo[32768];
    qint64 leidos = 0;
    while ((leidos = archivo.read(trozo, sizeof trozo)) > 0)
        if (c.escribirDatos(http, trozo, static_cast<size_t>(leidos)) != HTTP_STATUS_CONTINUE)
            return false;
    return c.terminarDocumento(http, cola) == IPP_STATUS_OK && leidos == 0;
}

class ServicioCups final : public ServicioImpresion
{
public:
    ColaPredeterminada BuscarCola(const std::atomic<bool> &abandonado) override
    {
        if (!cups().cargada)
            return {FalloServicio::SinServidor, {}, {}};
        Conexion http;
        if (!http)
            return {FalloServicio::SinServidor, {}, {}};
        const Destino d(cups().destino(http, nullptr, nullptr));
        if (!d || !d->name)
            return {falloDeBusqueda(), {}, {}};
        if (abandonado)
            return {FalloServicio::SinServidor, {}, {}};
        return {FalloServicio::Ninguno, QString::fromLocal8Bit(d->name), papelDeCola(http, d.get())};
    }

    FalloServicio Entregar(const Entrega &entrega, const std::atomic<bool> &abandonado) override
    {
        if (!cups().cargada)
            return FalloServicio::SinServidor;
        QFile archivo(entrega.archivo);
        if (abandonado || !archivo.open(QIODevice::ReadOnly))
            return FalloServicio::Rechazado;
        Conexion http;
        if (!http)
            return FalloServicio::SinServidor;
        const QByteArray cola = entrega.cola.toLocal8Bit();
        // The queue's own options, as any print command takes them.
        const Destino d(cups().destino(http, cola.constData(), nullptr));
        if (!d)
            return falloDeEntrega();
        if (abandonado)
            return FalloServicio::SinServidor;
        const int trabajo = cups().crearTrabajo(http, cola.constData(), entrega.titulo.toUtf8().constData(),
                                                d->num_options, d->options);
        if (trabajo <= 0)
            return falloDeEntrega();
        const bool enviado = !abandonado && enviarDocumento(http, cola.constData(), trabajo, archivo);
        // A job the program no longer waits for, or half sent, never prints:
        // the user was told it failed.
        if (!enviado || abandonado) {
            const FalloServicio fallo = falloDeEntrega();
            cups().cancelarTrabajo(http, cola.constData(), trabajo, 0);
            return fallo;
        }
        return FalloServicio::Ninguno;
    }
};

} // namespace

std::shared_ptr<ServicioImpresion> ServicioDelSistema()
{
    static const std::shared_ptr<ServicioImpresion> servicio = std::make_shared<ServicioCups>();
    return servicio;
}
