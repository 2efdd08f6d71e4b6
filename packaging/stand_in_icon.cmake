# Writes GAME_DIR/icons/hicolor/<size>x<size>/apps/tumbrix.png for each of SIZES that the art
# tool has not drawn: the first ball picture of the 2004 art set through its mask, centred on
# a transparent square.
set(ball ${GAME_DIR}/2004/object0701.bmp)
set(mask ${GAME_DIR}/2004/object0701.msk)
if(NOT EXISTS ${ball} OR NOT EXISTS ${mask})
  return()
endif()
foreach(size ${SIZES})
  set(icon ${GAME_DIR}/icons/hicolor/${size}x${size}/apps/tumbrix.png)
  if(EXISTS ${icon})
    continue()
  endif()
  get_filename_component(folder ${icon} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  execute_process(
    COMMAND ${CONVERT} ${ball} ( ${mask} -colorspace gray ) -alpha off -compose CopyOpacity
            -composite -compose Over -resize ${size}x${size} -background none -gravity center
            -extent ${size}x${size} PNG32:${icon}
    RESULT_VARIABLE failed)
  if(failed)
    message(WARNING "Could not draw the stand-in icon ${icon}")
  endif()
endforeach()
