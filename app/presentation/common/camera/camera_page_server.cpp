#include "presentation/common/camera/camera_page_server.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace hm {

namespace {

// The camera page: a mirrored live preview, one shutter button and an error panel. It talks to the
// application only through the bridge objects the screen injects.
constexpr const char kPage[] = R"HTML(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Camera</title>
<style>
html,body{margin:0;height:100%;background:#000;color:#fff;overflow:hidden;font-family:sans-serif}
body{display:flex;flex-direction:column}
#preview{flex:1;padding:16px;min-height:0;display:flex}
video{width:100%;height:100%;object-fit:cover;transform:scaleX(-1);border-radius:12px;background:#111}
#controls{padding:24px 24px 48px;display:flex;justify-content:center}
#shutter{width:72px;height:72px;border-radius:50%;border:4px solid #fff;background:transparent;padding:0;
 display:flex;align-items:center;justify-content:center;cursor:pointer;transition:transform .15s}
#shutter span{width:56px;height:56px;border-radius:50%;background:#fff;display:block;transition:background .15s}
#shutter:hover{transform:scale(1.05)}#shutter:hover span{background:#e0e0e0}#shutter:active{transform:scale(.95)}
canvas{display:none}
#error{display:none;flex:1;flex-direction:column;align-items:center;justify-content:center;gap:16px}
#error svg{width:64px;height:64px;opacity:.5}#error p{font-size:16px;color:rgba(255,255,255,.7);margin:0 24px;text-align:center}
</style></head><body>
<div id="preview"><video id="video" autoplay playsinline muted></video></div>
<div id="controls"><button id="shutter" aria-label="Take photo"><span></span></button></div>
<canvas id="canvas"></canvas>
<div id="error"><svg viewBox="0 0 24 24" fill="none" stroke="#fff" stroke-width="1.5"><rect x="5" y="11" width="14" height="10" rx="2"/>
<path d="M8 11V7a4 4 0 0 1 8 0v4"/></svg><p id="message"></p></div>
<script>
var stream = null;
function stopCamera(){ if(stream){ stream.getTracks().forEach(function(t){t.stop();}); stream = null; } }
function post(name, value){ if(window[name] && window[name].postMessage) window[name].postMessage(value); }
navigator.mediaDevices.getUserMedia({video:{facingMode:'user',width:{ideal:1280},height:{ideal:720}},audio:false})
 .then(function(s){ stream = s; document.getElementById('video').srcObject = s; post('CameraReady','ready'); })
 .catch(function(e){
   document.getElementById('preview').style.display='none';
   document.getElementById('controls').style.display='none';
   document.getElementById('error').style.display='flex';
   document.getElementById('message').textContent='Could not access camera: ' + e.message;
   post('CameraError', e.message);
 });
document.getElementById('shutter').addEventListener('click', function(){
  if(!stream) return;
  var video = document.getElementById('video'), canvas = document.getElementById('canvas');
  canvas.width = video.videoWidth; canvas.height = video.videoHeight;
  var g = canvas.getContext('2d'); g.translate(canvas.width, 0); g.scale(-1, 1); g.drawImage(video, 0, 0);
  var url = canvas.toDataURL('image/jpeg', 0.85);
  post('PhotoCaptured', url.substring(url.indexOf(',') + 1));
  stopCamera();
});
</script></body></html>
)HTML";

}  // namespace

CameraPageServer::CameraPageServer(QObject* parent) : QObject(parent), server_(new QTcpServer(this)) {
    connect(server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                // Whatever was asked, the answer is the page; the request itself is never interpreted, only
                // read up to the end of its headers.
                const QByteArray seen = socket->property("seen").toByteArray() + socket->readAll();
                socket->setProperty("seen", seen.right(4));
                if (!seen.contains("\r\n\r\n") || socket->property("answered").toBool()) return;
                socket->setProperty("answered", true);
                const QByteArray& body = page();
                socket->write(
                    "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                    QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        }
    });
}

CameraPageServer::~CameraPageServer() {
    server_->close();
}

bool CameraPageServer::start() {
    return server_->listen(QHostAddress::LocalHost, 0);
}

quint16 CameraPageServer::port() const {
    return server_->serverPort();
}

QString CameraPageServer::origin() const {
    return QStringLiteral("http://127.0.0.1:") + QString::number(port());
}

const QByteArray& CameraPageServer::page() {
    static const QByteArray html(kPage);
    return html;
}

}  // namespace hm
